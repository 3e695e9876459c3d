// A class folder on the school's file server or on one machine's disk: the class's task set and,
// under сдано/, one folder per pupil that only that pupil (and the teacher's group) may write.
//
//   DIR/класс.txt      the class file: its title, where its tasks are, the tasks in the class's order
//   DIR/задачи/        a copy of the chosen tasks (a working folder's layout), unless the class file
//                      refers to a working folder elsewhere
//   DIR/сдано/LOGIN/   the pupil's hand-ins, each a file of its own, and the pupil's progress
//
// The class file is UTF-8 text, one "key: value" a line (see classroom/class_file.h):
//   kuzbrik class 1
//   title: 5 Б
//   tasks: задачи          (the copy, relative to DIR; or the absolute path of the working folder)
//   task: Лесенка          (one line per task, in the class's order)
//
// сдано/ is made setgid and sticky, writable and searchable but not readable by others (mode 3773):
// a pupil makes and enters only the own folder, which inherits the teacher's group and is closed to
// everyone else (mode 2770); nobody but its owner and the teacher may remove it.
#pragma once

#include "classroom/pupil.h"
#include "text/result.h"

#include <string>
#include <vector>

namespace kuzbrik::classroom {

inline constexpr const char* kClassFileName = "класс.txt";
inline constexpr const char* kHandInFolderName = "сдано";
inline constexpr const char* kTaskCopyFolderName = "задачи";

struct ClassFolder {
    std::string dir;                // the class folder, as given
    std::string title;              // the class's name, shown to the teacher ("5 Б")
    std::string dataDir;            // the task set: DIR/задачи, or the working folder referred to
    std::vector<std::string> tasks; // the class's tasks in its order
};

struct ClassInitOptions {
    std::string dataDir;            // the working folder the tasks come from
    std::vector<std::string> tasks; // which of its tasks; empty: all of them, sorted
    bool copyTasks = true;          // copy them into DIR/задачи, or refer to dataDir
    std::string title;              // empty: the folder's name
    std::string group;              // the teacher's group for сдано/; empty: the user's own group
};

// Makes a class folder: DIR (created when missing, else it must be empty of a class), the task set,
// the class file and сдано/ with its permissions. Nothing is left behind when it fails.
Result<ClassFolder> createClass(const std::string& dir, const ClassInitOptions& options);

// Reads a class folder's class file; an error names the file and the reason.
Result<ClassFolder> openClass(const std::string& dir);

std::string handInRoot(const ClassFolder& folder);                            // DIR/сдано
std::string pupilFolder(const ClassFolder& folder, const std::string& login); // DIR/сдано/LOGIN

// Makes the pupil's own folder (mode 2770) when it is missing. A folder of that name that belongs to
// another account, or that others may read, is an error saying so: the pupil must not write into it.
// Gives the folder's path.
Result<std::string> joinClass(const ClassFolder& folder, const std::string& login);

// The pupils' folders under сдано/ that the caller can list (all of them for the teacher), sorted.
std::vector<std::string> pupilLogins(const ClassFolder& folder);

} // namespace kuzbrik::classroom
