/*
 * Maps condition words to the codes in condition_codes.h. twoWordConditionCode and
 * negatedCubeConditionCode look words up by exact text in two constant tables. The two choice
 * functions read a condition as written in a "когда" line: they strip the colon from its last
 * word, reuse those lookups, and keep only codes of the kind the choice expects. Every function
 * returns kNoCondition (0) when the words form no condition.
 */
#include "lang/conditions.h"

#include <array>

namespace kuzbrik {
namespace {

struct NamedCondition {
    std::string_view first;
    std::string_view second;
    int code;
};

// Rows follow code order 1..16, with right before left among the blocked rows as in the codes. A
// cube row's code comes from cubeCondition, e.g. Blue is 9 + 2 = 11.
constexpr std::array<NamedCondition, 12> kTwoWordConditions{{
    {"вверх", "можно", kUpPossible},
    {"вниз", "можно", kDownPossible},
    {"влево", "можно", kLeftPossible},
    {"вправо", "можно", kRightPossible},
    {"вверх", "нельзя", kUpBlocked},
    {"вниз", "нельзя", kDownBlocked},
    {"вправо", "нельзя", kRightBlocked},
    {"влево", "нельзя", kLeftBlocked},
    {"кубик", "желтый", cubeCondition(ConditionColour::Yellow)},
    {"кубик", "зеленый", cubeCondition(ConditionColour::Green)},
    {"кубик", "синий", cubeCondition(ConditionColour::Blue)},
    {"кубик", "красный", cubeCondition(ConditionColour::Red)},
}};

// Indexed by ConditionColour.
constexpr std::array<std::string_view, kConditionColours> kColourWords{"желтый", "зеленый", "синий",
                                                                       "красный"};

// Shortens the view in place only when it ends with ':'; on false the word is left unchanged, so
// callers can reject it as it stands.
bool dropColon(std::string_view& word) {
    if (word.empty() || word.back() != ':') {
        return false;
    }
    word.remove_suffix(1);
    return true;
}

} // namespace

// Linear search with exact, case-sensitive comparison; negated cube conditions are three words and
// are never found here.
int twoWordConditionCode(std::string_view first, std::string_view second) {
    for (const auto& condition : kTwoWordConditions) {
        if (condition.first == first && condition.second == second) {
            return condition.code;
        }
    }
    return kNoCondition;
}

int negatedCubeConditionCode(std::string_view colour) {
    // The index into kColourWords is the ConditionColour value, so "синий" at index 2 gives 13 + 2
    // = 15.
    for (size_t i = 0; i < kColourWords.size(); ++i) {
        if (kColourWords[i] == colour) {
            return negatedCubeCondition(static_cast<ConditionColour>(i));
        }
    }
    return kNoCondition;
}

// "вверх", "можно:" gives 1; "кубик", "красный:" finds 12 but is rejected because it is not a
// direction code; a word without a colon gives 0.
int choiceDirectionCode(std::string_view first, std::string_view second) {
    if (!dropColon(second)) {
        return kNoCondition;
    }
    const int code = twoWordConditionCode(first, second);
    return isDirectionCondition(code) ? code : kNoCondition;
}

// "кубик", "не", "синий:" gives 15. With "не" the colon must sit on the third word: "кубик", "не:"
// strips to "не", which has no two-word code, so the result is 0.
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
    return isCubeCondition(code) ? code : kNoCondition;
}

} // namespace kuzbrik
