/*
 * Evaluates condition codes against the working board. Direction codes look up a direction and
 * whether a move must be possible, then test howmany that way. Cube codes look at the four
 * neighbours through lookAround and compare the single coloured cube with the asked colour. They
 * end the run when there is none or more than one.
 */
#include "exec/conditions.h"

#include "exec/moves.h"
#include "lang/condition_codes.h"

#include <array>

namespace kuzbrik {
namespace {

// A direction condition holds when a positive howmany that way matches `possible`.
struct DirectionCondition {
    char direction;
    bool possible; // "можно"; false for "нельзя"
};

// Indexed by code - kUpPossible.
constexpr std::array<DirectionCondition, kLastDirectionCondition> kDirectionConditions{{
    {'u', true},  // kUpPossible
    {'d', true},  // kDownPossible
    {'l', true},  // kLeftPossible
    {'r', true},  // kRightPossible
    {'u', false}, // kUpBlocked
    {'d', false}, // kDownBlocked
    {'r', false}, // kRightBlocked
    {'l', false}, // kLeftBlocked
}};

// The cube of each condition colour, indexed by ConditionColour.
constexpr std::array<char32_t, kConditionColours> kConditionCubes{kYellowCube, kGreenCube, kBlueCube,
                                                                  kRedCube};

bool isColouredCube(char32_t kind) {
    return kind == kGreenCube || kind == kBlueCube || kind == kRedCube || kind == kYellowCube;
}

// The colour digit (as LookResult gives it) that a cube condition asks about.
int askedColourDigit(int code) {
    // Turns the asked cube character into a digit by the same subtraction of U'0' that lookAround
    // uses, so both sides compare as numbers.
    return static_cast<int>(kConditionCubes[static_cast<size_t>(askedColour(code))] - U'0');
}

bool testCubeCondition(RunContext& run, int code) {
    const LookResult look = lookAround(run.board);
    if (look.outcome != LookOutcome::Found) {
        endRunWithMessage(run, look.outcome == LookOutcome::NoneSeen ? MessageId::NoCubesSeen
                                                                     : MessageId::SeveralCubes);
        return true;
    }
    const bool isAsked = look.colour == askedColourDigit(code);
    // A negated code flips the result. It holds for a single cube of any other colour, but never
    // for an absent cube, which has already ended the run.
    return isNegatedCubeCondition(code) ? !isAsked : isAsked;
}

} // namespace

LookResult lookAround(const Board& board) {
    constexpr std::array<char, 4> kOrder{'u', 'r', 'd', 'l'};
    LookResult result;
    for (char direction : kOrder) {
        const int x = board.posX + stepX(direction);
        const int y = board.posY + stepY(direction);
        if (!onField(x, y) || !isColouredCube(board.pole[x][y].kind)) {
            continue;
        }
        // A second coloured cube ends the look at once as SeveralSeen, whatever directions remain.
        if (result.outcome == LookOutcome::Found) {
            return {LookOutcome::SeveralSeen, 0};
        }
        result = {LookOutcome::Found, static_cast<int>(board.pole[x][y].kind - U'0')};
    }
    return result;
}

bool testCondition(RunContext& run, int code) {
    if (isDirectionCondition(code)) {
        const DirectionCondition& condition = kDirectionConditions[static_cast<size_t>(code - kUpPossible)];
        return (howmany(run.board, condition.direction) > 0) == condition.possible;
    }
    if (isCubeCondition(code)) {
        return testCubeCondition(run, code);
    }
    return false;
}

bool testCompound(RunContext& run, int cond1, int connective, int cond2) {
    const bool first = testCondition(run, cond1);
    if (connective == kAnd) {
        return first && testCondition(run, cond2);
    }
    if (connective == kOr) {
        return first || testCondition(run, cond2);
    }
    // Any other connective, such as kSingleCondition, uses the first condition alone.
    return first;
}

} // namespace kuzbrik
