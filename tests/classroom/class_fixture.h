// A class made on the bundled tasks in a fresh folder, with the user's state folder moved into it so
// that the own progress files of the tests stay there.
#pragma once

#include "classroom/class_folder.h"
#include "classroom/hand_in.h"
#include "succeeded.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace kuzbrik::testing {

inline std::string bundledData() {
    return std::string(KUZBRIK_SOURCE_DIR) + "/data";
}

inline mode_t modeOf(const std::string& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

class ClassFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_STATE_HOME");
        oldState_ = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_STATE_HOME", temp.at("state").c_str(), 1);
        // Open to everyone, so that a check run as another account can reach the class.
        std::filesystem::permissions(temp.path(), std::filesystem::perms::all);
        classroom::ClassInitOptions options;
        options.dataDir = bundledData();
        options.tasks = {"Лесенка", "Улитка"};
        const Result<classroom::ClassFolder> made = classroom::createClass(temp.at("класс"), options);
        ASSERT_TRUE(succeeded(made));
        folder = made.value();
    }
    void TearDown() override {
        if (oldState_) {
            ::setenv("XDG_STATE_HOME", oldState_->c_str(), 1);
        } else {
            ::unsetenv("XDG_STATE_HOME");
        }
    }

    classroom::HandIn handIn(const std::string& task, const std::string& login, long long passed = 1,
                             long long total = 1) const {
        classroom::HandIn made;
        made.task = task;
        made.pupil = {login, "Иванов Петя"};
        made.time = classroom::handInTimeNow();
        made.hintsWatched = 2;
        made.passed = passed;
        made.total = total;
        made.program = {"программа " + task, "начало", "  вверх 1", "", "конец"};
        return made;
    }

    TempFolder temp;
    classroom::ClassFolder folder;

private:
    std::optional<std::string> oldState_;
};

} // namespace kuzbrik::testing
