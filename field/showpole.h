// Drawing of the whole board: background, grid, every cell of the working field and the executor.
#pragma once

#include "field/board.h"
#include "field/sprites.h"

#include <QFont>
#include <QImage>

namespace kuzbrik {

// The font of the letters and "?" marks on the board: "Times new roman CYR", 12 points (16 pixels).
QFont fieldFont();

// Redraws `fieldPic` (made 280 x 280 when it is not) from scratch: `backPic`, the navy grid, every
// cell of board.pole and, unless the board shows start cells, the executor facing `heading`
// ('u', 'r', 'd' or 'l'; any other facing draws the executor facing up).
void showpole(QImage& fieldPic, const Board& board, char heading, const QImage& backPic,
              const Sprites& sprites);

} // namespace kuzbrik
