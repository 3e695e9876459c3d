#include "exec/conditions.h"

#include "exec/messages.h"
#include "exec/moves.h"
#include "lang/conditions.h"

#include <array>
#include <cstdint>
#include <limits>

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

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The decimal number a term spells, or nothing when it is too big for 32 bits. A term that is
// no number (the translator lets none through) counts as 0.
std::optional<std::int64_t> numberValue(std::string_view term) {
    std::int64_t value = 0;
    for (char c : term) {
        if (!isDigit(c)) {
            return 0;
        }
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    return value;
}

std::optional<std::int64_t> termValue(const Program& program, std::string_view term, int line) {
    for (int i = 1; i <= program.blockCount && i < static_cast<int>(program.blockTable.size()); ++i) {
        const TBlock& block = program.blockTable[i];
        if (block.blockKind == kForLoop && block.loopName == term && block.startLine < line &&
            line < block.endLine) {
            return block.loopValue;
        }
    }
    return numberValue(term);
}

bool isTermEnd(char c) {
    return c == '+' || c == '-' || c == ' ';
}

bool fitsIn32Bits(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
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
    // Each pass reads one sign and the term after it; a missing first sign means plus.
    size_t i = 0;
    bool minus = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        minus = text[0] == '-';
        i = 1;
    }
    std::int64_t result = 0;
    while (true) {
        size_t end = i;
        while (end < text.size() && !isTermEnd(text[end])) {
            ++end;
        }
        const std::optional<std::int64_t> value = termValue(program, text.substr(i, end - i), line);
        if (!value) {
            return std::nullopt;
        }
        result += minus ? -*value : *value;
        if (!fitsIn32Bits(result)) {
            return std::nullopt;
        }
        if (end >= text.size() || text[end] == ' ') {
            return static_cast<int>(result);
        }
        minus = text[end] == '-';
        i = end + 1;
    }
}

} // namespace kuzbrik
