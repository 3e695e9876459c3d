// Reading the goal language: one condition a line, Russian words, cells named by the board's labels,
// "#" starts a comment.
//
//   исполнитель h8                         the executor stands on h8 ("исполнитель на клетке h8")
//   исполнитель на старте                  the executor is back on the cell it started from
//   клетка d8: серый кубик или стена       the cell holds one of the kinds
//   ряд 3: ровно 4 пустые клетки           exactly N cells of the row hold one of the kinds
//   столбец h: ровно 1 серый кубик         ... of the column
//   клетки b1-h8: нет красных кубиков      ... of the rectangle ("нет" is "ровно 0")
//   поле: ровно 1 красный или зелёный кубик ... of the whole board
//   слово c8: КОТ                          lettered cubes from c8 rightwards spell the word
//
// Kinds: пусто (пустая клетка), стена, кубик (any), цветной, зелёный, синий, красный, жёлтый, серый
// кубик, кубик с буквой; joined by "или" or commas. Words may take any ending and any case.
#pragma once

#include "verify/goal.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

// The most faulty lines reported one by one; the rest are only counted, so that a file of a million
// faulty lines neither fills the memory nor a message box.
inline constexpr std::size_t kMaxGoalMessages = 5;

struct GoalParse {
    std::optional<Goal> goal; // nothing when the file has a fault or no condition at all
    // One per faulty line, "В файле usl/T.goal в строке 3: ...", for the first kMaxGoalMessages of
    // them, and then "В файле usl/T.goal ошибки есть ещё в N строках" when there are more.
    std::vector<std::string> errors;
};

// Parses the decoded (UTF-8) text of a goal file; `displayName` names the file in messages.
GoalParse parseGoal(std::string_view text, const std::string& displayName);

// The same for a goal text that is not a file yet: messages begin with `place`, such as
// "На вкладке «Цель»", and `displayName` names the goal for the checker.
GoalParse parseGoalAt(std::string_view text, const std::string& place, const std::string& displayName);

// Where the task editor's goal is typed, as its messages name it.
inline constexpr const char* kGoalTabPlace = "На вкладке «Цель»";

} // namespace kuzbrik
