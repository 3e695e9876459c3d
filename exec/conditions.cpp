#include "exec/conditions.h"

#include "exec/expression.h"
#include "exec/messages.h"
#include "exec/moves.h"
#include "lang/conditions.h"

#include <array>

namespace kuzbrik {
namespace {

inline constexpr int kLastCubeCondition = 16;

struct DirectionCondition {
    char direction;
    bool possible; // "можно"; false for "нельзя"
};

// Codes 1..8. Codes 7 and 8 are "вправо нельзя" and "влево нельзя", the opposite order to 3 and 4.
constexpr std::array<DirectionCondition, 8> kDirectionConditions{{
    {'u', true},
    {'d', true},
    {'l', true},
    {'r', true},
    {'u', false},
    {'d', false},
    {'r', false},
    {'l', false},
}};

bool isColouredCube(char32_t kind) {
    return kind == kGreenCube || kind == kBlueCube || kind == kRedCube || kind == kYellowCube;
}

// The colour digit each cube condition 9..16 asks about.
int askedColour(int code) {
    constexpr std::array<int, 4> kColours{4, 1, 2, 3}; // жёлтый, зелёный, синий, красный
    return kColours[(code - 9) % 4];
}

bool testCubeCondition(RunContext& run, int code) {
    const LookResult look = lookAround(run.board);
    if (look.outcome != LookOutcome::Found) {
        endRunWithMessage(run,
                          look.outcome == LookOutcome::NoneSeen ? kNoCubesSeenMessage : kSeveralCubesMessage);
        return true;
    }
    const bool isAsked = look.colour == askedColour(code);
    return code <= kLastTwoWordCondition ? isAsked : !isAsked;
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
        if (result.outcome == LookOutcome::Found) {
            return {LookOutcome::SeveralSeen, 0};
        }
        result = {LookOutcome::Found, static_cast<int>(board.pole[x][y].kind - U'0')};
    }
    return result;
}

bool testCondition(RunContext& run, int code) {
    if (code >= 1 && code <= kLastDirectionCondition) {
        const DirectionCondition& condition = kDirectionConditions[code - 1];
        return (howmany(run.board, condition.direction) > 0) == condition.possible;
    }
    if (code > kLastDirectionCondition && code <= kLastCubeCondition) {
        return testCubeCondition(run, code);
    }
    return false;
}

bool testCompound(RunContext& run, int cond1, int connective, int cond2) {
    const bool first = testCondition(run, cond1);
    if (connective == 1) {
        return first && testCondition(run, cond2);
    }
    if (connective == 2) {
        return first || testCondition(run, cond2);
    }
    return first;
}

std::optional<int> evalExpression(const Program& program, std::string_view text, int line) {
    return evaluateExpression(compileExpression(program, text, line), program);
}

} // namespace kuzbrik
