// The goals of the bundled tasks (tests/solutions/goals.txt): what the board must look like after
// a task's solution has run.
#pragma once

#include "field/board.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kuzbrik::test {

struct TaskGoal {
    std::string task;
    std::vector<std::string> terms; // "executor 8 1", "cell 4 1 6", ...
};

// One goal per task line of the file; nothing when it cannot be read.
std::vector<TaskGoal> readGoals(const std::string& path);

// The executor's cell right after the start of the run, for the term "home".
struct Place {
    int x = 0;
    int y = 0;
};

// The goals of the bundled tasks, read from the source tree's tests/solutions/goals.txt.
std::vector<TaskGoal> bundledGoals();

// Where a run's instantiation with this seed puts the executor: the same seed makes the same variant.
Place startOf(const Board& board, std::uint64_t seed);

// The first term that does not hold (or that the checker does not know), or "" when all hold.
std::string failedTerm(const TaskGoal& goal, const Board& board, Place home);

} // namespace kuzbrik::test
