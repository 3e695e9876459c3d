// The class file DIR/класс.txt: UTF-8 text, one "key: value" a line.
//   kuzbrik class 1
//   title: 5 Б
//   tasks: задачи
//   task: Лесенка
//   task: Улитка
// "tasks" is where the task set lies: a path relative to the class folder (the copy, "задачи"), or
// the absolute path of a working folder the class refers to. Then one "task" line per task, in the
// class's order. Lines of other keys are passed over, so that a later version may add some.
#pragma once

#include "classroom/class_folder.h"

#include <string>

namespace kuzbrik::classroom {

inline constexpr const char* kClassFileFirstLine = "kuzbrik class 1";

// `tasksFolder` is the value of the "tasks" line.
std::string classFileText(const std::string& title, const std::string& tasksFolder,
                          const std::vector<std::string>& tasks);

// Reads the text of the class file of `dir`; `path` names the file in the error.
Result<ClassFolder> parseClassFile(const std::string& text, const std::string& path, const std::string& dir);

// Whether the text can stand on a line of the class file or a hand-in's header: no line breaks or
// other control characters.
bool fitsOnLine(const std::string& text);

// What follows the colon of a "key: value" line, the one blank after it left out (an editor may
// have dropped the blank of an empty value).
std::string valueAfterColon(const std::string& line, std::size_t colon);

// Root writing into a pupil's folder (a teacher importing earlier work) gives the file to the
// folder's owner, so that the pupil can read and replace it later.
void giveToFolderOwner(const std::string& file, const std::string& folder);

} // namespace kuzbrik::classroom
