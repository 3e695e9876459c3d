// A task's goal: the conditions the board must meet when a pupil's program has run, as the
// teacher wrote them in the goal file beside the task (usl/T.goal).
#pragma once

#include "field/board.h"

#include <string>
#include <vector>

namespace kuzbrik {

// What a cell may hold, as the teacher names it.
enum class CellKind {
    Empty,    // '0'
    Wall,     // '7'
    Green,    // '1'
    Blue,     // '2'
    Red,      // '3'
    Yellow,   // '4'
    Gray,     // '6'
    Lettered, // '5'
    Coloured, // '1'..'4'
    AnyCube,  // '1'..'6'
};

bool kindMatches(CellKind kind, char32_t code);

// A rectangle of cells, corners included, from.x <= to.x and from.y <= to.y (rows from the top).
// The shape only changes how a message names it.
enum class AreaShape { Row, Column, Rectangle, Board };
struct Area {
    AreaShape shape = AreaShape::Board;
    Place from{1, 1};
    Place to{kFieldSize, kFieldSize};
    int cellCount() const { return (to.x - from.x + 1) * (to.y - from.y + 1); }
};

enum class ConditionType {
    ExecutorAt,      // the executor stands on `place`
    ExecutorAtStart, // the executor stands on the cell it started from
    CellHolds,       // `place` holds one of `kinds`
    AreaCount,       // exactly `count` cells of `area` hold one of `kinds`
    Word,            // lettered cubes from `place` rightwards carry `letters`
};

struct Condition {
    ConditionType type = ConditionType::ExecutorAt;
    int line = 0; // in the goal file, from 1
    Place place;
    std::vector<CellKind> kinds;
    Area area;
    int count = 0;
    std::vector<std::string> letters; // one character each, as written
};

struct Goal {
    std::string fileName; // as the teacher knows it: "usl/T.goal"
    std::vector<Condition> conditions;
};

} // namespace kuzbrik
