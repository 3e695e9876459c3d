// Arbitrary bytes as the password file: read as one of its forms or reported as damaged, and a
// damaged or unreadable file lets no entry through. Hashes are not verified here: each check costs
// the hash's own time, which the reader already keeps within our limits.
#include "files/password_file.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuzbrik;
    const std::string path = fuzz::inputFile(data, size, "3-2-1.pds");
    const Result<StoredPassword> read = readPasswordFile(path);
    const StoredPassword& stored = read.value();
    if (!read.ok()) {
        fuzz::require(read.error().find(path) != std::string::npos, "the message names the file");
        fuzz::require(stored.form != StoredPassword::Shifted && !checkPassword("", stored),
                      "a damaged file lets nothing through");
        return 0;
    }
    if (stored.form == StoredPassword::Shifted) {
        fuzz::require(checkPassword(stored.value, stored), "the old form matches itself");
    }
    return 0;
}
