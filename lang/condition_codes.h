// The numbers the translator writes into the block table and the executor reads back: block kinds,
// condition codes, connectives and choice kinds. Tests and the tables' readers see these values, so
// each keeps its number.
#pragma once

namespace kuzbrik {

// Block kinds (TBlock::blockKind).
inline constexpr int kBranching = 0;  // "если"
inline constexpr int kWhileLoop = 1;  // "пока"
inline constexpr int kRepeatLoop = 2; // "повторить"
inline constexpr int kChoice = 3;     // "выбор"
inline constexpr int kForLoop = 4;    // "для"

// Condition codes of "если", "пока" and "когда"; 0 is no condition.
inline constexpr int kNoCondition = 0;
// 1..4: "<direction> можно" for вверх, вниз, влево, вправо.
inline constexpr int kUpPossible = 1;
inline constexpr int kDownPossible = 2;
inline constexpr int kLeftPossible = 3;
inline constexpr int kRightPossible = 4;
// 5..8: "<direction> нельзя"; right comes before left here, unlike in 1..4.
inline constexpr int kUpBlocked = 5;
inline constexpr int kDownBlocked = 6;
inline constexpr int kRightBlocked = 7;
inline constexpr int kLeftBlocked = 8;
inline constexpr int kLastDirectionCondition = kLeftBlocked;
// 9..12: "кубик <colour>", 13..16: "кубик не <colour>", each in ConditionColour order.
inline constexpr int kFirstCubeCondition = 9;
inline constexpr int kFirstNegatedCubeCondition = 13;
inline constexpr int kLastCubeCondition = 16;

// The colours of the cube conditions, in the order of their codes.
enum class ConditionColour { Yellow, Green, Blue, Red };
inline constexpr int kConditionColours = 4;

inline constexpr int cubeCondition(ConditionColour colour) {
    return kFirstCubeCondition + static_cast<int>(colour);
}
inline constexpr int negatedCubeCondition(ConditionColour colour) {
    return kFirstNegatedCubeCondition + static_cast<int>(colour);
}
inline constexpr bool isDirectionCondition(int code) {
    return code >= kUpPossible && code <= kLastDirectionCondition;
}
inline constexpr bool isCubeCondition(int code) {
    return code >= kFirstCubeCondition && code <= kLastCubeCondition;
}
inline constexpr bool isNegatedCubeCondition(int code) {
    return code >= kFirstNegatedCubeCondition && code <= kLastCubeCondition;
}
// The colour a cube condition (9..16) asks about.
inline constexpr ConditionColour askedColour(int cubeCode) {
    return static_cast<ConditionColour>((cubeCode - kFirstCubeCondition) % kConditionColours);
}
// How many words the condition takes in a line: "кубик не <colour>" three, the others two.
inline constexpr int conditionWordCount(int code) {
    return isNegatedCubeCondition(code) ? 3 : 2;
}

// Connectives of an "если" or "пока" with two conditions (TBlock::connective).
inline constexpr int kSingleCondition = 0;
inline constexpr int kAnd = 1; // "и"
inline constexpr int kOr = 2;  // "или"

// Kinds of "выбор".
inline constexpr int kColourChoice = 0;    // "выбор цвета"
inline constexpr int kDirectionChoice = 1; // "выбор направления"

// TBlock's cond1 and cond2 mean different things by block kind:
//   "если", "пока": cond1 the first condition's code, cond2 the second's (kNoCondition for one);
//   "выбор":        cond1 the choice kind, cond2 the number of its "когда" branches so far;
//   other blocks:   both stay 0.

} // namespace kuzbrik
