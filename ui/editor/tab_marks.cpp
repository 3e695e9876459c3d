/*
 * Draws a tab's arrow with a one-pixel pen, then restores the painter so the caller's pen
 * survives.
 */
#include "ui/editor/tab_marks.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace kuzbrik {

void drawTabMark(QPainter& painter, const QRectF& room) {
    const qreal y = room.center().y();
    const qreal left = room.left() + 2;
    // A room under 11 px wide still gets a 6 px shaft, which runs past the room when it is under 8
    // px.
    const qreal right = std::max(left + 6, room.right() - 3);
    const qreal head = std::min<qreal>(4, (right - left) / 2);
    painter.save();
    painter.setPen(QPen(kTabMarkColour, 1));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.drawLine(QPointF(right - head, y - head), QPointF(right, y));
    painter.drawLine(QPointF(right - head, y + head), QPointF(right, y));
    painter.restore();
}

} // namespace kuzbrik
