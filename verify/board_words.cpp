#include "verify/board_words.h"

#include "field/cube_words.h"
#include "text/case_fold.h"
#include "verify/places.h"

#include <cstdlib>
#include <optional>

namespace kuzbrik {
namespace {

// More changed cells than a push makes: the board was put back or instantiated, not stepped on.
constexpr int kMostCellsAStepChanges = 3;

struct Side {
    char direction;
    const char* side; // where a neighbour lies: «справа»
    const char* way;  // where he looks or goes: «вправо»
};
constexpr Side kSides[] = {
    {'u', "сверху", "вверх"},
    {'r', "справа", "вправо"},
    {'d', "снизу", "вниз"},
    {'l', "слева", "влево"},
};

const Side& sideOf(char direction) {
    for (const Side& side : kSides) {
        if (side.direction == direction) {
            return side;
        }
    }
    return kSides[0];
}

// The next direction clockwise: up, right, down, left.
char clockwise(char direction) {
    switch (direction) {
    case 'u':
        return 'r';
    case 'r':
        return 'd';
    case 'd':
        return 'l';
    default:
        return 'u';
    }
}

// What a cell holds in words; empty for a free cell (and a start cell, which is free ground).
std::string cellWords(const TCell& cell) {
    switch (cell.kind) {
    case kGreenCube:
    case kBlueCube:
    case kRedCube:
    case kYellowCube:
    case kGrayCube:
        return cubeWords(cell.kind);
    case kLetterCube:
        return cell.letter.empty() ? "кубик с буквой" : "кубик с буквой " + cell.letter;
    case kUnknownColour:
        return "кубик неизвестного цвета";
    case kWall:
    case kMarkedWall:
        return "стена";
    case kHidden:
    case kMarkedHidden:
        return "скрытая клетка";
    default:
        return {};
    }
}

// What lies next to a place in a direction: a cell's contents, the edge, or nothing.
std::string neighbourWords(const Board& board, Place place, char direction) {
    const int x = place.x + stepX(direction);
    const int y = place.y + stepY(direction);
    return onField(x, y) ? cellWords(board.pole[x][y]) : "край поля";
}

// The executor as the board draws him: on the one start cell facing up, nowhere while several start
// cells are shown, else on his place with the given facing.
struct Shown {
    std::optional<Place> place;
    char facing = 'u';
    std::vector<Place> starts;
};

Shown shownExecutor(const Board& board, char facing) {
    Shown shown;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            if (board.pole[x][y].kind == kStart) {
                shown.starts.push_back({x, y});
            }
        }
    }
    if (shown.starts.empty()) {
        shown.place = Place{board.posX, board.posY};
        shown.facing = facing;
    } else if (shown.starts.size() == 1) {
        shown.place = shown.starts.front();
    }
    return shown;
}

std::string startsText(const std::vector<Place>& starts) {
    std::string text = "Кузябрик начнёт на одной из клеток:";
    for (const Place& start : starts) {
        text += (&start == &starts.front() ? " " : ", ") + placeName(start);
    }
    return text + ".";
}

// «Справа красный кубик, сверху стена.»: the faced side first, then clockwise; «Вокруг пусто.».
std::string surroundings(const Board& board, Place place, char facing) {
    std::string text;
    char direction = facing;
    for (int i = 0; i < 4; ++i, direction = clockwise(direction)) {
        const std::string what = neighbourWords(board, place, direction);
        if (!what.empty()) {
            text += (text.empty() ? "" : ", ") + std::string(sideOf(direction).side) + " " + what;
        }
    }
    return text.empty() ? "Вокруг пусто." : capitalisedFirst(text) + ".";
}

std::string aheadText(const Board& board, Place place, char facing) {
    const std::string what = neighbourWords(board, place, facing);
    return "Впереди " + (what.empty() ? std::string("пусто") : what) + ".";
}

// The cells whose contents differ, counted up to one past the most a step changes; and, in
// `pushed`, «Красный кубик теперь на c5.» for each cell a cube came to.
int changedCells(const Board& before, const Board& after, std::string& pushed) {
    int changed = 0;
    for (int y = 1; y <= kFieldSize && changed <= kMostCellsAStepChanges; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const std::string was = cellWords(before.pole[x][y]);
            const std::string is = cellWords(after.pole[x][y]);
            if (was == is && before.pole[x][y].kind == after.pole[x][y].kind) {
                continue;
            }
            ++changed;
            if (!is.empty()) {
                pushed += " " + capitalisedFirst(is) + " теперь на " + placeName({x, y}) + ".";
            }
        }
    }
    return changed;
}

// The direction of a one-cell step, or 0 for no step.
char stepDirection(Place from, Place to) {
    for (const Side& side : kSides) {
        if (from.x + stepX(side.direction) == to.x && from.y + stepY(side.direction) == to.y) {
            return side.direction;
        }
    }
    return 0;
}

} // namespace

std::string describeBoard(const Board& board, char facing) {
    const Shown shown = shownExecutor(board, facing);
    if (!shown.place) {
        return startsText(shown.starts);
    }
    return "Кузябрик на клетке " + placeName(*shown.place) + ", смотрит " + sideOf(shown.facing).way + ". " +
           surroundings(board, *shown.place, shown.facing);
}

std::string describeChange(const Board& before, char facingBefore, const Board& after, char facingAfter) {
    const Shown was = shownExecutor(before, facingBefore);
    const Shown is = shownExecutor(after, facingAfter);
    std::string pushed;
    const int changed = changedCells(before, after, pushed);
    if (!is.place || !was.place) {
        const bool same = changed == 0 && was.place == is.place && was.starts == is.starts;
        return same ? std::string() : describeBoard(after, facingAfter);
    }
    const char step = stepDirection(*was.place, *is.place);
    if (changed > kMostCellsAStepChanges || (step == 0 && *was.place != *is.place)) {
        return describeBoard(after, facingAfter);
    }
    std::string text;
    if (step != 0) {
        text = std::string("Шаг ") + sideOf(step).way + ": " + placeName(*is.place) + ".";
    } else if (is.facing != was.facing) {
        text = std::string("Смотрит ") + sideOf(is.facing).way + ".";
    }
    text += pushed;
    if (text.empty()) {
        return {};
    }
    if (text.front() == ' ') {
        text.erase(0, 1);
    }
    return text + " " + aheadText(after, *is.place, is.facing);
}

std::string describeStanding(const Board& board, char facing) {
    const Shown shown = shownExecutor(board, facing);
    if (!shown.place) {
        return describeBoard(board, facing);
    }
    return "На клетке " + placeName(*shown.place) + ". " + aheadText(board, *shown.place, shown.facing);
}

std::vector<std::string> describeRows(const Board& board, char facing) {
    const Shown shown = shownExecutor(board, facing);
    std::vector<std::string> rows;
    for (int y = 1; y <= kFieldSize; ++y) {
        std::string items;
        for (int x = 1; x <= kFieldSize; ++x) {
            const Place place{x, y};
            std::string what = cellWords(board.pole[x][y]);
            if (shown.place == place) {
                what = std::string("Кузябрик, смотрит ") + sideOf(shown.facing).way;
            } else if (board.pole[x][y].kind == kStart) {
                what = "место старта";
            }
            if (!what.empty()) {
                items += (items.empty() ? "" : ", ") + placeName(place) + " " + what;
            }
        }
        rows.push_back("Ряд " + std::to_string(rowLabel(y)) + ": " + (items.empty() ? "пусто" : items) + ".");
    }
    return rows;
}

} // namespace kuzbrik
