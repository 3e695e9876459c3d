/*
 * Draws the strips that label the board's rows 8 down to 1 and its columns a to h. labelsPicture
 * makes a gray pixmap of the scaled size. It then centres eight bold navy labels, each in the
 * scaled span of one 50-pixel division.
 */
#include "ui/board/coordinate_labels.h"

#include <QFont>
#include <QPainter>
#include <cmath>

namespace kuzbrik {
namespace {

constexpr int kDivision = 50; // the 400-pixel field shows each cell 50 pixels wide
const QColor kLabelGray(192, 192, 192);
const QColor kNavy(0, 0, 128);

// NaN, infinity, zero and negative scales all fall back to 1, so the pixmap never gets a
// meaningless size.
double usableScale(double scale) {
    return std::isfinite(scale) && scale > 0 ? scale : 1.0;
}

int scaled(int length, double scale) {
    return int(std::lround(length * scale));
}

// Drawn in the picture's own pixels, the font as much larger, so that nothing is stretched.
QPixmap labelsPicture(int width, int height, bool rows, double scale) {
    scale = usableScale(scale);
    QPixmap picture(scaled(width, scale), scaled(height, scale));
    picture.fill(kLabelGray);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Arial"));
    // The max keeps the font at least one pixel high at very small scales.
    font.setPixelSize(std::max(1, scaled(18, scale)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kNavy);
    for (int i = 0; i < 8; ++i) {
        const QString text = rows ? QString::number(8 - i) : QString(QChar(u'a' + i));
        const int from = scaled(i * kDivision, scale);
        // Each length is the difference of the rounded ends, so the cells tile without drift. At
        // scale 1.25, cell 0 spans 0 to 63 (62.5 rounds to 63) and cell 1 spans 63 to 125, length
        // 62.
        const int length = scaled((i + 1) * kDivision, scale) - from;
        const QRect cell =
            rows ? QRect(0, from, picture.width(), length) : QRect(from, 0, length, picture.height());
        painter.drawText(cell, Qt::AlignCenter, text);
    }
    return picture;
}

} // namespace

QPixmap rowLabelsPicture(double scale) {
    return labelsPicture(30, 396, true, scale);
}

QPixmap columnLabelsPicture(double scale) {
    return labelsPicture(400, 30, false, scale);
}

} // namespace kuzbrik
