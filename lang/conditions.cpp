#include "lang/conditions.h"

#include <array>

namespace kuzbrik {
namespace {

struct NamedCondition {
    std::string_view first;
    std::string_view second;
    int code;
};

// Codes 7 and 8 are "вправо нельзя" and "влево нельзя" in this order, unlike codes 3 and 4.
constexpr std::array<NamedCondition, 12> kTwoWordConditions{{
    {"вверх", "можно", 1},
    {"вниз", "можно", 2},
    {"влево", "можно", 3},
    {"вправо", "можно", 4},
    {"вверх", "нельзя", 5},
    {"вниз", "нельзя", 6},
    {"вправо", "нельзя", 7},
    {"влево", "нельзя", 8},
    {"кубик", "желтый", 9},
    {"кубик", "зеленый", 10},
    {"кубик", "синий", 11},
    {"кубик", "красный", 12},
}};

constexpr std::array<std::string_view, 4> kColourWords{"желтый", "зеленый", "синий", "красный"};

bool dropColon(std::string_view& word) {
    if (word.empty() || word.back() != ':') {
        return false;
    }
    word.remove_suffix(1);
    return true;
}

} // namespace

int twoWordConditionCode(std::string_view first, std::string_view second) {
    for (const auto& condition : kTwoWordConditions) {
        if (condition.first == first && condition.second == second) {
            return condition.code;
        }
    }
    return kNoCondition;
}

int negatedCubeConditionCode(std::string_view colour) {
    for (size_t i = 0; i < kColourWords.size(); ++i) {
        if (kColourWords[i] == colour) {
            return 13 + static_cast<int>(i);
        }
    }
    return kNoCondition;
}

int choiceDirectionCode(std::string_view first, std::string_view second) {
    if (!dropColon(second)) {
        return kNoCondition;
    }
    const int code = twoWordConditionCode(first, second);
    return code <= kLastDirectionCondition ? code : kNoCondition;
}

int choiceCubeCode(std::string_view first, std::string_view second, std::string_view third) {
    if (first != "кубик") {
        return kNoCondition;
    }
    if (second == "не") {
        return dropColon(third) ? negatedCubeConditionCode(third) : kNoCondition;
    }
    if (!dropColon(second)) {
        return kNoCondition;
    }
    const int code = twoWordConditionCode(first, second);
    return code > kLastDirectionCondition ? code : kNoCondition;
}

} // namespace kuzbrik
