/*
 * Shows the field image stretched over the widget and turns mouse presses and drags into board
 * cells. A press first calls pressed to begin a stroke. Every press or move with the left or right
 * button held then passes the cell to paint, where right means empty.
 */
#include "ui/board/field_canvas.h"

#include "field/board.h"

#include <QMouseEvent>
#include <QPainter>

namespace kuzbrik {

FieldCanvas::FieldCanvas(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
}

void FieldCanvas::setImage(const QImage& image) {
    image_ = image;
    update();
}

QPoint FieldCanvas::cellAt(const QPoint& point) const {
    if (!rect().contains(point) || width() <= 0 || height() <= 0) {
        return {};
    }
    // Integer division maps each axis onto 1-based cells. For eight cells on a 400-pixel-wide
    // widget, x 0 to 49 gives 1 and x 399 gives 8.
    return {point.x() * kFieldSize / width() + 1, point.y() * kFieldSize / height() + 1};
}

void FieldCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
}

void FieldCanvas::mousePressEvent(QMouseEvent* event) {
    if (pressed) {
        pressed();
    }
    paintAt(event->position().toPoint(), event->buttons());
}

void FieldCanvas::mouseMoveEvent(QMouseEvent* event) {
    paintAt(event->position().toPoint(), event->buttons());
}

void FieldCanvas::paintAt(const QPoint& point, Qt::MouseButtons buttons) {
    const QPoint cell = cellAt(point);
    // Points outside the widget, an unset paint callback and moves with neither left nor right
    // held are ignored.
    if (cell.isNull() || !paint || !(buttons & (Qt::LeftButton | Qt::RightButton))) {
        return;
    }
    paint(cell.x(), cell.y(), buttons.testFlag(Qt::RightButton));
}

} // namespace kuzbrik
