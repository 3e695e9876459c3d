// What a pupil sees wrong on the board when a goal condition does not hold: one short sentence about
// the board as it is now ("Зелёный кубик остался на клетке c5"), beside the teacher's condition.
#include "text/case_fold.h"
#include "verify/goal_check.h"
#include "verify/goal_words.h"
#include "verify/places.h"

#include <vector>

namespace kuzbrik {
namespace {

// The kind a cell of a resolved board holds, as a goal names it.
CellKind kindOf(char32_t code) {
    // Any code not listed here, including kFree, is named Empty.
    switch (code) {
    case kWall:
        return CellKind::Wall;
    case kGreenCube:
        return CellKind::Green;
    case kBlueCube:
        return CellKind::Blue;
    case kRedCube:
        return CellKind::Red;
    case kYellowCube:
        return CellKind::Yellow;
    case kGrayCube:
        return CellKind::Gray;
    case kLetterCube:
        return CellKind::Lettered;
    default:
        return CellKind::Empty;
    }
}

// "синий кубик", "кубик с буквой А", "стена", "пусто".
std::string cellContents(const TCell& cell) {
    const CellKind kind = kindOf(cell.kind);
    std::string name(kindNames(kind).inCell);
    // The letter is added only for a lettered cube that carries one, e.g. "кубик с буквой А".
    return kind == CellKind::Lettered && !cell.letter.empty() ? name + " " + cell.letter : name;
}

// Past tense agreeing with the gender of the cell's noun: "кубик остался", "стена осталась".
std::string_view remained(Gender gender) {
    switch (gender) {
    case Gender::Masculine:
        return "остался";
    case Gender::Feminine:
        return "осталась";
    case Gender::Neuter:
        break;
    }
    return "осталось";
}

std::string cellText(const Board& board, Place place) {
    // An off-field place gets its own sentence before the grid is indexed with it.
    if (!onField(place.x, place.y)) {
        return "Клетки " + placeName(place) + " нет на поле";
    }
    const TCell& cell = board.pole[place.x][place.y];
    if (cell.kind == kFree) {
        return "Клетка " + placeName(place) + " пуста";
    }
    return "Сейчас на клетке " + placeName(place) + " " + cellContents(cell);
}

bool matchesAny(const std::vector<CellKind>& kinds, char32_t code) {
    for (const CellKind kind : kinds) {
        if (kindMatches(kind, code)) {
            return true;
        }
    }
    return false;
}

std::vector<Place> matchingPlaces(const Board& board, const Area& area, const std::vector<CellKind>& kinds) {
    std::vector<Place> found;
    // Because of this order, found.front() is the leftmost cell of the lowest row that matches,
    // and countProblem names that cell.
    for (int y = area.to.y; y >= area.from.y; --y) { // from the bottom row up, as the board is read
        for (int x = area.from.x; x <= area.to.x; ++x) {
            if (matchesAny(kinds, board.pole[x][y].kind)) {
                found.push_back({x, y});
            }
        }
    }
    return found;
}

// Each kind is put in the form its count needs and joined with "или", e.g. "2 зелёных кубика или
// стены".
std::string countedText(const std::vector<CellKind>& kinds, int count) {
    std::string text;
    for (const CellKind kind : kinds) {
        text += (text.empty() ? "" : " или ") + std::string(countForm(kindNames(kind), count));
    }
    return text;
}

std::string countProblem(const Condition& condition, const Board& board) {
    const std::vector<Place> found = matchingPlaces(board, condition.area, condition.kinds);
    const int count = static_cast<int>(found.size());
    // For an area that must hold none of the kinds, one leftover cell is named. Example: two green
    // cubes found gives "Зелёный кубик остался на клетке c5, а всего таких клеток 2". Any other
    // count gives the actual count beside the required one.
    if (condition.count == 0 && !found.empty()) {
        const TCell& cell = board.pole[found.front().x][found.front().y];
        const CellKind kind = kindOf(cell.kind);
        std::string text = capitalisedFirst(cellContents(cell)) + " " +
                           std::string(remained(kindNames(kind).gender)) + " на клетке " +
                           placeName(found.front());
        return count == 1 ? text : text + ", а всего таких клеток " + std::to_string(count);
    }
    return areaName(condition.area) + " сейчас " + std::to_string(count) + " " +
           countedText(condition.kinds, count) + ", а нужно ровно " + std::to_string(condition.count);
}

std::string wordProblem(const Condition& condition, const Board& board) {
    Place place = condition.place;
    for (const std::string& letter : condition.letters) {
        if (!onField(place.x, place.y)) {
            return "Слово не помещается на поле: клетки " + placeName(place) + " нет";
        }
        const TCell& cell = board.pole[place.x][place.y];
        // Letters are compared in lower case, as goal_check compares them, so the cell named here
        // is the one that made the condition fail.
        if (cell.kind != kLetterCube || lowerCase(cell.letter) != lowerCase(letter)) {
            return cellText(board, place) + ", а для слова там нужен кубик с буквой " + letter;
        }
        ++place.x;
    }
    // Reached only when every letter stands in place.
    return {};
}

} // namespace

std::string boardProblem(const Condition& condition, const Board& board, Place start) {
    // The executor's cell is read from the board's own position fields, the same ones
    // conditionHolds uses.
    const Place executor{board.posX, board.posY};
    switch (condition.type) {
    case ConditionType::ExecutorAt:
        return "Кузябрик остановился на клетке " + placeName(executor) + ", а не на " +
               placeName(condition.place);
    case ConditionType::ExecutorAtStart:
        return "Кузябрик остановился на клетке " + placeName(executor) + ", а начал на " + placeName(start);
    case ConditionType::CellHolds:
        return cellText(board, condition.place);
    case ConditionType::AreaCount:
        return countProblem(condition, board);
    case ConditionType::Word:
        return wordProblem(condition, board);
    }
    return {};
}

// Both texts come from the same first unmet condition; an empty verdict means the board is solved.
GoalVerdict goalVerdict(const Goal& goal, const Board& board, Place start) {
    const Condition* unmet = firstUnmetCondition(goal, board, start);
    if (unmet == nullptr) {
        return {};
    }
    return {boardProblem(*unmet, board, start), conditionText(*unmet)};
}

} // namespace kuzbrik
