/*
 * Decides whether a board meets a goal. The goal's conditions are tried in file order, and the
 * first one that fails is the one reported. kindMatches maps each kind a teacher can name to the
 * cell codes it accepts. conditionHolds checks one condition against the board and the start cell,
 * and goalFailure turns the first unmet condition into its text.
 */
#include "verify/goal_check.h"

#include "verify/goal_words.h"

namespace kuzbrik {
namespace {

bool cellMatches(const std::vector<CellKind>& kinds, char32_t code) {
    for (const CellKind kind : kinds) {
        if (kindMatches(kind, code)) {
            return true;
        }
    }
    return false;
}

// Counts the cells of the area, corners included. The grid is indexed without a bounds check, so
// the area must lie on the field, as the areas the parser builds do.
int countInArea(const Board& board, const Area& area, const std::vector<CellKind>& kinds) {
    int count = 0;
    for (int x = area.from.x; x <= area.to.x; ++x) {
        for (int y = area.from.y; y <= area.to.y; ++y) {
            count += cellMatches(kinds, board.pole[x][y].kind) ? 1 : 0;
        }
    }
    return count;
}

// Letters match whatever their case: a teacher may write the word in small letters.
bool wordStands(const Board& board, Place from, const std::vector<std::string>& letters) {
    int x = from.x;
    for (const std::string& letter : letters) {
        // A letter that falls past the right edge makes the word fail instead of reading outside
        // the grid.
        if (!onField(x, from.y)) {
            return false;
        }
        const TCell& cell = board.pole[x][from.y];
        if (cell.kind != kLetterCube || lowerCase(cell.letter) != lowerCase(letter)) {
            return false;
        }
        ++x;
    }
    return true;
}

} // namespace

bool kindMatches(CellKind kind, char32_t code) {
    switch (kind) {
    case CellKind::Empty:
        return code == kFree;
    case CellKind::Wall:
        return code == kWall;
    case CellKind::Green:
        return code == kGreenCube;
    case CellKind::Blue:
        return code == kBlueCube;
    case CellKind::Red:
        return code == kRedCube;
    case CellKind::Yellow:
        return code == kYellowCube;
    case CellKind::Gray:
        return code == kGrayCube;
    case CellKind::Lettered:
        return code == kLetterCube;
    case CellKind::Coloured:
        // Both range cases depend on the numeric order of the cube codes: every code from
        // kGreenCube up to kYellowCube counts as coloured, and every code up to kGrayCube counts
        // as a cube.
        return code >= kGreenCube && code <= kYellowCube;
    case CellKind::AnyCube:
        return code >= kGreenCube && code <= kGrayCube;
    }
    return false;
}

bool conditionHolds(const Condition& condition, const Board& board, Place start) {
    const Place executor{board.posX, board.posY};
    switch (condition.type) {
    case ConditionType::ExecutorAt:
        return executor == condition.place;
    case ConditionType::ExecutorAtStart:
        return executor == start;
    case ConditionType::CellHolds:
        // An off-field place fails the condition before the grid is indexed.
        return onField(condition.place.x, condition.place.y) &&
               cellMatches(condition.kinds, board.pole[condition.place.x][condition.place.y].kind);
    case ConditionType::AreaCount:
        return countInArea(board, condition.area, condition.kinds) == condition.count;
    case ConditionType::Word:
        return wordStands(board, condition.place, condition.letters);
    }
    return false;
}

// Returns a pointer into goal.conditions, so it stays valid only while the goal is alive and
// unchanged.
const Condition* firstUnmetCondition(const Goal& goal, const Board& board, Place start) {
    for (const Condition& condition : goal.conditions) {
        if (!conditionHolds(condition, board, start)) {
            return &condition;
        }
    }
    return nullptr;
}

std::string goalFailure(const Goal& goal, const Board& board, Place start) {
    const Condition* unmet = firstUnmetCondition(goal, board, start);
    return unmet == nullptr ? std::string() : conditionText(*unmet);
}

} // namespace kuzbrik
