// The goal file beside a task's other files: usl/T.goal, found whatever the case of its name and
// read as UTF-8 or Windows-1251. The older program does not know it, so a task may have none.
#pragma once

#include "verify/goal.h"

#include <optional>
#include <string>
#include <vector>

namespace kuzbrik {

struct GoalFile {
    bool exists = false;      // the task has a goal file
    std::optional<Goal> goal; // when it exists and every line of it is good
    // When it exists but cannot be used: a message per fault, naming the file, the line and the
    // reason. The task then works as if it had no goal.
    std::vector<std::string> errors;
};

// The goal of task `taskName` in the data folder `dataDir`.
GoalFile loadTaskGoal(const std::string& dataDir, const std::string& taskName);

} // namespace kuzbrik
