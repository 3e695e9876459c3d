// Arbitrary bytes as kuzbrik.opt: only the offered speeds ever come out.
#include "files/options_file.h"
#include "fuzz_file.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuzbrik;
    // The bytes go into a real file at a fixed path, so the reader's file checks run along with
    // its parsing.
    const Result<SpeedOptions> read = readOptionsFile(fuzz::inputFile(data, size, "kuzbrik.opt"));
    fuzz::require(read.ok(), "a regular file within the cap is read");
    // Whatever the file holds, each speed read must be one listed in the offered speeds.
    fuzz::require(std::ranges::find(kMoveSpeeds, read.value().moveSpeed) != kMoveSpeeds.end(),
                  "the move speed is an offered one");
    fuzz::require(std::ranges::find(kExecSpeeds, read.value().execSpeed) != kExecSpeeds.end(),
                  "the execution speed is an offered one");
    return 0;
}
