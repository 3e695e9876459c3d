// A cube's name in words, as messages and the board's description say it.
#pragma once

#include "field/board.h"

#include <string>

namespace kuzbrik {

inline std::string cubeWords(char32_t kind) {
    switch (kind) {
    case kGreenCube:
        return "зелёный кубик";
    case kBlueCube:
        return "синий кубик";
    case kRedCube:
        return "красный кубик";
    case kYellowCube:
        return "жёлтый кубик";
    case kLetterCube:
        return "кубик с буквой";
    case kGrayCube:
        return "серый кубик";
    default:
        return "кубик";
    }
}

} // namespace kuzbrik
