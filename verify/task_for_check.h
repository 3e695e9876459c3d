// A task as a check needs it, read without pictures: its board and its goal.
#pragma once

#include "field/board.h"
#include "text/result.h"
#include "verify/goal.h"

#include <string>
#include <vector>

namespace kuzbrik {

struct TaskForCheck {
    bool ok = false;
    Board board; // taskPole and startCount of the task, the working field reset
    Goal goal;
    std::vector<std::string> errors; // when not ok: what is missing or wrong, one message each
};

// Reads usl/T.kzb and usl/T.goal under `dataDir` (names matched without regard to case). A task
// without a goal file cannot be checked.
TaskForCheck loadTaskForCheck(const std::string& dataDir, const std::string& taskName);

// The names of the tasks in the data folder (usl/*.kzb, the extension in any case), sorted; nothing
// when there are none or the folder cannot be read.
std::vector<std::string> taskNames(const std::string& dataDir);

// The same, but a data folder that is missing or unreadable, without usl/ or without a single task
// is an error that says which.
Result<std::vector<std::string>> listTasks(const std::string& dataDir);

} // namespace kuzbrik
