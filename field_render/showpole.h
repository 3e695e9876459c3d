// Drawing of the whole board: background, grid, every cell of the working field and the executor.
#pragma once

#include "field/board.h"
#include "field_render/sprites.h"

#include <QFont>
#include <QImage>

namespace kuzbrik {

// The font of the letters and "?" marks on the board: "Times new roman CYR", 12 points (16 pixels).
QFont fieldFont();

// How the board is drawn beyond what the board itself says.
struct FieldDrawing {
    // The picture is round(280 * scale) pixels square; the scale is kept within 0.25 .. 8, and one
    // that is not a number counts as 1.
    double scale = 1.0;
    // Every green, blue, red and yellow cube, and every such quarter of a cube of unknown colour,
    // also shows its colour's mark (see colour_marks.h).
    bool colourMarks = false;
    // Whether the executor stands where the board says when no start cell is drawn; a field being
    // drawn in the task editor has no executor of its own.
    bool executor = true;
    // The high-contrast view: black grid lines two pixels wide, the executor ringed in yellow and
    // black so that it stands out on any background, and the letters of letter cubes in black.
    bool highContrast = false;
};

// Redraws `fieldPic` (made 280 x 280 when it is not) from scratch: `backPic`, the navy grid, every
// cell of board.pole and, unless the board shows start cells, the executor facing `heading`
// ('u', 'r', 'd' or 'l'; any other facing draws the executor facing up).
void showpole(QImage& fieldPic, const Board& board, char heading, const QImage& backPic,
              const Sprites& sprites);

// The same board drawn as `drawing` asks. At a larger scale everything grows with the picture: the
// background is scaled smoothly, the grid, cubes and blocks with their line widths are drawn at that
// size (at a whole scale exactly the 280-pixel picture enlarged), letters and "?" marks are set in a
// larger font, and the sprites are scaled as scaledSprite() does. The default drawing gives exactly
// the picture of the form above.
void showpole(QImage& fieldPic, const Board& board, char heading, const QImage& backPic,
              const Sprites& sprites, const FieldDrawing& drawing);

} // namespace kuzbrik
