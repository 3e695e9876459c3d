/*
 * Builds a class on disk for UI tests. The constructor copies the chosen bundled tasks into a
 * temporary working folder. makeClass turns that folder into a class. handIn and join then act on
 * that class. Both read folder_, so makeClass must be called first. Each failure is reported as a
 * non-fatal gtest expectation.
 */
#include "class_fixture.h"

#include "classroom/hand_in.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

// Splits with getline, so a trailing newline adds no empty last line, and an empty text gives an
// empty vector.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

} // namespace

ClassFixture::ClassFixture(const std::vector<std::string>& tasks) {
    const fs::path usl = fs::u8path(workingFolder()) / "usl";
    fs::create_directories(usl);
    for (const auto& entry : fs::directory_iterator(fs::u8path(KUZBRIK_DATA_DIR "/usl"))) {
        for (const std::string& task : tasks) {
            // Matches on the stem, so every file named after a task is copied whatever its
            // extension. copy_file without options throws if the target already exists, for
            // example when a task is listed twice.
            if (entry.path().stem() == fs::u8path(task)) {
                fs::copy_file(entry.path(), usl / entry.path().filename());
            }
        }
    }
}

const classroom::ClassFolder& ClassFixture::makeClass() {
    classroom::ClassInitOptions options;
    options.dataDir = workingFolder();
    options.title = "5 Б";
    const Result<classroom::ClassFolder> made = classroom::createClass(classDir(), options);
    EXPECT_TRUE(made.ok()) << made.error();
    folder_ = made.value();
    return folder_;
}

std::string ClassFixture::handIn(const std::string& login, const std::string& name, const std::string& task,
                                 const std::string& program, int hints) const {
    classroom::HandIn handIn;
    handIn.task = task;
    handIn.pupil = classroom::Pupil{login, name};
    handIn.time = classroom::handInTimeNow();
    handIn.hintsWatched = hints;
    handIn.program = lines(program);
    const Result<std::string> written = classroom::writeHandIn(folder_, handIn);
    EXPECT_TRUE(written.ok()) << written.error();
    return written.value();
}

void ClassFixture::join(const std::string& login) const {
    const Result<std::string> joined = classroom::joinClass(folder_, login);
    EXPECT_TRUE(joined.ok()) << joined.error();
}

} // namespace kuzbrik::testing
