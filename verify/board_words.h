// The board told in words, for a pupil who hears the screen instead of seeing it: where Кузябрик
// stands and faces and what lies around him, what a move changed, and the whole board row by row.
// Cells are named as the labels beside the board name them ("c3"). The board is read as it is drawn:
// a board with one start cell shows Кузябрик on it facing up; one with several shows only the places
// where he may start.
#pragma once

#include "field/board.h"

#include <string>
#include <vector>

namespace kuzbrik {

// «Кузябрик на клетке c3, смотрит вправо. Справа красный кубик, сверху стена.» The sides are told
// starting with the one he faces, then clockwise; empty sides are left out, and a cell with nothing
// around it says so. `facing` is the way the executor is drawn ('u', 'd', 'l', 'r').
std::string describeBoard(const Board& board, char facing);

// What changed between two shown boards, short: «Шаг вверх: c4. Впереди пусто.», a cube pushed
// («Красный кубик теперь на c5.»), a turn («Смотрит влево. Впереди стена.»). A change too large to
// tell as a step (a jump, a new task, the board put back) gives the whole description. Nothing
// changed: an empty text.
std::string describeChange(const Board& before, char facingBefore, const Board& after, char facingAfter);

// Where the executor stands and what is ahead, for a key that moved nothing: «На клетке c3. Впереди
// стена.»; the description when the board shows no executor.
std::string describeStanding(const Board& board, char facing);

// The rows from the top (8) down, each «Ряд 8: b8 стена, e8 красный кубик.» or «Ряд 7: пусто.».
std::vector<std::string> describeRows(const Board& board, char facing);

} // namespace kuzbrik
