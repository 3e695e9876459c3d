// Arbitrary bytes as the files of a class that pupils and teachers may edit by hand: a hand-in, the
// class file and a progress file. Each is read whole or refused with a message that names the file;
// a hand-in read is written again and reads back the same.
#include "classroom/class_folder.h"
#include "classroom/hand_in.h"
#include "classroom/progress.h"
#include "fuzz_file.h"
#include "text/encoding.h"

#include <string>

namespace {

using namespace kuzbrik;
using namespace kuzbrik::classroom;

void readHandInFile(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::inputFile(data, size, "сдано/ivanov/x.сдача");
    const Result<HandIn> read = readHandIn(path);
    if (!read.ok()) {
        fuzz::require(read.error().find(path) != std::string::npos, "a hand-in's message names the file");
        fuzz::require(isValidUtf8(read.error()), "a message is whole UTF-8");
        return;
    }
    const Result<HandIn> again = parseHandIn(handInText(read.value()), path);
    fuzz::require(again.ok(), "a hand-in read is written so that it reads again");
    fuzz::require(again.value().program == read.value().program, "the program comes back line for line");
    fuzz::require(again.value().task == read.value().task && again.value().passed == read.value().passed &&
                      again.value().total == read.value().total,
                  "the task and the result come back");
}

void readClassFile(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::inputFile(data, size, kClassFileName);
    const std::string dir = path.substr(0, path.size() - std::string(kClassFileName).size() - 1);
    const Result<ClassFolder> read = openClass(dir);
    if (!read.ok()) {
        fuzz::require(isValidUtf8(read.error()), "a message is whole UTF-8");
        return;
    }
    fuzz::require(!read.value().tasks.empty(), "a class has a task");
    for (const std::string& task : read.value().tasks) {
        fuzz::require(!task.empty() && task.find('/') == std::string::npos, "a task names no other folder");
    }
}

void readProgressFile(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::inputFile(data, size, "успехи.txt");
    const Result<Progress> read = loadProgress(path);
    if (!read.ok()) {
        fuzz::require(read.error().find(path) != std::string::npos, "a progress message names the file");
        return;
    }
    const Result<Progress> again = parseProgress(progressText(read.value()), path);
    fuzz::require(again.ok() && again.value().size() == read.value().size(), "progress reads back whole");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    readHandInFile(data, size);
    readClassFile(data, size);
    readProgressFile(data, size);
    return 0;
}
