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

// Where a count is taken, as a condition names it: "В ряду 3", "На клетках от b1 до h8".
std::string areaName(const Area& area);

// What is wrong on the board now for a condition it does not meet, in a short sentence a pupil reads
// beside the board: "Зелёный кубик остался на клетке c5", "Клетка h8 пуста".
std::string boardProblem(const Condition& condition, const Board& board, Place start);

// The first unmet condition told twice: what is wrong on the board, and the condition as written.
// Both empty when the board meets the goal.
struct GoalVerdict {
    std::string problem;
    std::string condition;
    bool solved() const { return condition.empty(); }
};
GoalVerdict goalVerdict(const Goal& goal, const Board& board, Place start);

// The text of the first unmet condition; empty when the board meets the goal. A run that ended
// with a message in the status line never solves a task: that is the caller's check.
std::string goalFailure(const Goal& goal, const Board& board, Place start);

} // namespace kuzbrik
