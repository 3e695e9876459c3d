// The pictures beside the board that name its rows 8..1 and its columns a..h, like a chessboard.
#pragma once

#include <QPixmap>

namespace kuzbrik {

// 30 x 396 at scale 1: the row labels 8 (top) down to 1, one per 50-pixel division. At another scale
// the picture is round(30 * scale) x round(396 * scale) pixels with everything drawn at that size, so
// it stays sharp: pass the window's scale times the screen's device pixel ratio, and set that ratio
// on the picture to show it at its logical size. A scale that is not a positive number counts as 1.
QPixmap rowLabelsPicture(double scale = 1.0);
// 400 x 30 at scale 1: the column labels a (left) to h, scaled as above.
QPixmap columnLabelsPicture(double scale = 1.0);

} // namespace kuzbrik
