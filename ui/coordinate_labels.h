// The pictures beside the board that name its rows 8..1 and its columns a..h, like a chessboard.
#pragma once

#include <QPixmap>

namespace kuzbrik {

// 30 x 396: the row labels 8 (top) down to 1, one per 50-pixel division.
QPixmap rowLabelsPicture();
// 400 x 30: the column labels a (left) to h.
QPixmap columnLabelsPicture();

} // namespace kuzbrik
