// Arbitrary bytes as a field file usl/T.kzb: read whole or refused with a message naming the file.
#include "field/field_file.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuzbrik;
    const Result<FieldFile> field = readFieldFile(fuzz::inputFile(data, size, "T.kzb"), "usl/T.kzb");
    fuzz::require(field.ok() != (field.error().find("usl/T.kzb") != std::string::npos),
                  "a field is loaded, or the message names the file");
    if (field.ok()) {
        fuzz::require(field.value().startCount >= 1 && field.value().startCount <= 64,
                      "a loaded field has a start");
    }
    return 0;
}
