/*
 * Paints eight bold navy labels on a gray pixmap, each centred in its own 50-pixel division.
 */
#include "ui/coordinate_labels.h"

#include <QFont>
#include <QPainter>

namespace kuzbrik {
namespace {

constexpr int kDivision = 50; // the 400-pixel field shows each cell 50 pixels wide
const QColor kLabelGray(192, 192, 192);
const QColor kNavy(0, 0, 128);

QPixmap labelsPicture(int width, int height, bool rows) {
    QPixmap picture(width, height);
    picture.fill(kLabelGray);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kNavy);
    for (int i = 0; i < 8; ++i) {
        // Rows count down: i = 0 gives 8 at the top and i = 7 gives 1; columns run a to h.
        const QString text = rows ? QString::number(8 - i) : QString(QChar(u'a' + i));
        const QRect cell =
            rows ? QRect(0, i * kDivision, width, kDivision) : QRect(i * kDivision, 0, kDivision, height);
        painter.drawText(cell, Qt::AlignCenter, text);
    }
    return picture;
}

} // namespace

QPixmap rowLabelsPicture() {
    // At 396 pixels high the picture cuts the last division to 46 pixels; label 1 stays centred on
    // the full 50.
    return labelsPicture(30, 396, true);
}

QPixmap columnLabelsPicture() {
    return labelsPicture(400, 30, false);
}

} // namespace kuzbrik
