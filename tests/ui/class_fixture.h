// A class for the teacher's windows: a working folder with a few bundled tasks, a class made from it,
// and pupils' hand-ins written the way «Сдать» writes them.
#pragma once

#include "classroom/class_folder.h"
#include "temp_folder.h"

#include <string>
#include <vector>

namespace kuzbrik::testing {

// Programs for the tasks of the class: one that solves each, and some that do not.
namespace programs {
inline const char* const kRoadSolved = "программа Дорожка\nначало\n  вверх 7\n  вправо 4\n  вниз 3\n"
                                       "  вправо 3\n  вверх 3\nконец";
// On Светофор this solves variant 1 of 2 (the green light), and on Дорожка none.
inline const char* const kLightHalf = "программа Светофор\nначало\n  влево 1\n  вверх 1\n  вправо 4\nконец";
inline const char* const kBerriesSolved = "программа Ягоды\nначало\n  повторить 6 раз\n"
                                          "    если кубик не синий то\n      вверх 1\n      вниз 1\n"
                                          "    все\n    вправо 1\n  кц\nконец";
} // namespace programs

class ClassFixture {
public:
    // A working folder holding copies of `tasks` (all their files) of the bundled data folder.
    explicit ClassFixture(const std::vector<std::string>& tasks);

    const TempFolder& temp() const { return temp_; }
    std::string workingFolder() const { return temp_.at("data"); }
    std::string classDir() const { return temp_.at("класс"); }

    // Makes the class from every task of the working folder, copied.
    const classroom::ClassFolder& makeClass();
    const classroom::ClassFolder& folder() const { return folder_; }

    // A pupil's hand-in of the program (lines split at '\n'); the stored result is left for the
    // report to find. Gives the hand-in file.
    std::string handIn(const std::string& login, const std::string& name, const std::string& task,
                       const std::string& program, int hints = 0) const;
    // A pupil who joined and handed in nothing.
    void join(const std::string& login) const;

private:
    TempFolder temp_;
    classroom::ClassFolder folder_;
};

} // namespace kuzbrik::testing
