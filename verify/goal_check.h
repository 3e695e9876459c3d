// Whether a board meets a task's goal, and the line a pupil reads when it does not.
#pragma once

#include "field/board.h"
#include "verify/goal.h"

#include <string>
#include <string_view>

namespace kuzbrik {

inline constexpr std::string_view kSolvedMessage = "Задача решена!";

// `start` is the cell the run began on (RunOutcome::start).
bool conditionHolds(const Condition& condition, const Board& board, Place start);

// The first condition that the board does not meet, or nullptr when it meets them all.
const Condition* firstUnmetCondition(const Goal& goal, const Board& board, Place start);

// What the condition asks for, as a pupil reads it: "Кузябрик должен стоять на клетке h8".
std::string conditionText(const Condition& condition);

// The text of the first unmet condition; empty when the board meets the goal. A run that ended
// with a message in the status line never solves a task: that is the caller's check.
std::string goalFailure(const Goal& goal, const Board& board, Place start);

} // namespace kuzbrik
