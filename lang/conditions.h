// Condition codes: one number for each condition form of "если", "пока" and "когда".
#pragma once

#include <string_view>

namespace kuzbrik {

// 1..4 "вверх/вниз/влево/вправо можно", 5 "вверх нельзя", 6 "вниз нельзя", 7 "вправо нельзя",
// 8 "влево нельзя", 9..12 "кубик желтый/зеленый/синий/красный", 13..16 "кубик не" and a colour.
inline constexpr int kNoCondition = 0;
inline constexpr int kLastDirectionCondition = 8;
inline constexpr int kLastTwoWordCondition = 12;

// Code of a two-word condition ("вверх можно", "кубик красный"); 0 when it is none.
int twoWordConditionCode(std::string_view first, std::string_view second);

// Code 13..16 of "кубик не" followed by this colour word; 0 when the word is no colour.
int negatedCubeConditionCode(std::string_view colour);

// Code of a condition as written in a "когда" line, its last word carrying the colon.
int choiceDirectionCode(std::string_view first, std::string_view second);
int choiceCubeCode(std::string_view first, std::string_view second, std::string_view third);

} // namespace kuzbrik
