// Reading conditions: the code (condition_codes.h) of each condition form of "если", "пока" and
// "когда".
#pragma once

#include "lang/condition_codes.h"

#include <string_view>

namespace kuzbrik {

// Code of a two-word condition ("вверх можно", "кубик красный"); 0 when it is none.
int twoWordConditionCode(std::string_view first, std::string_view second);

// Code 13..16 of "кубик не" followed by this colour word; 0 when the word is no colour.
int negatedCubeConditionCode(std::string_view colour);

// Code of a condition as written in a "когда" line, its last word carrying the colon.
int choiceDirectionCode(std::string_view first, std::string_view second);
int choiceCubeCode(std::string_view first, std::string_view second, std::string_view third);

} // namespace kuzbrik
