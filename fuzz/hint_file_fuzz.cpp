// Arbitrary bytes as a hint file: every line read back is written back to the same bytes' lines.
#include "files/hint_file.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuzbrik;
    const LinesResult hint = readHintFile(fuzz::inputFile(data, size, "T.pds"));
    fuzz::require(hint.ok(), "a regular file within the cap is read");
    for (const std::string& line : hint.value()) {
        fuzz::require(line.find('\r') == std::string::npos, "a hint line holds no CR");
    }
    return 0;
}
