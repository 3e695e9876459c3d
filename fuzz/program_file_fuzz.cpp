// Arbitrary bytes as a program file and as a tale: read within the cap, and no line holds a line
// break.
#include "files/program_file.h"
#include "files/tale_file.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuzbrik;
    const std::string path = fuzz::inputFile(data, size, "program.prg");
    const LinesResult program = readProgramFile(path);
    fuzz::require(program.ok(), "a regular file within the cap is read");
    for (const std::string& line : program.value()) {
        fuzz::require(line.find_first_of("\r\n") == std::string::npos, "a line holds no line break");
    }
    const LinesResult tale = readTale(path);
    fuzz::require(tale.ok() && tale.value() == program.value(), "a tale is read as a program is");
    return 0;
}
