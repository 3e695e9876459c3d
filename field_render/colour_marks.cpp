#include "field_render/colour_marks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>

namespace kuzbrik {

namespace {

// The shapes are laid out in a square from -1 to 1 around the mark's centre.
QPainterPath circle() {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), 1.0, 1.0);
    return path;
}

QPainterPath square() {
    QPainterPath path;
    path.addRect(QRectF(QPointF(-0.85, -0.85), QPointF(0.85, 0.85)));
    return path;
}

QPainterPath triangle() {
    QPainterPath path;
    path.addPolygon(QPolygonF({{0.0, -1.0}, {1.0, 0.85}, {-1.0, 0.85}}));
    path.closeSubpath();
    return path;
}

QPainterPath cross() {
    constexpr double a = 0.34; // half the width of an arm
    QPainterPath path;
    path.addPolygon(QPolygonF({{-a, -1.0},
                               {a, -1.0},
                               {a, -a},
                               {1.0, -a},
                               {1.0, a},
                               {a, a},
                               {a, 1.0},
                               {-a, 1.0},
                               {-a, a},
                               {-1.0, a},
                               {-1.0, -a},
                               {-a, -a}}));
    path.closeSubpath();
    return path;
}

QPainterPath shapeOf(int digit) {
    switch (digit) {
    case 1:
        return circle();
    case 2:
        return square();
    case 3:
        return triangle();
    case 4:
        return cross();
    default:
        return {};
    }
}

} // namespace

// The path is laid out in the picture's pixels rather than drawn through a scaled painter: outlines
// of scaled unit shapes cost the painter many times more.
void drawColourMark(QPainter& painter, const QRectF& area, int digit, double share) {
    const QPainterPath shape = shapeOf(digit);
    if (shape.isEmpty()) {
        return;
    }
    const double half = std::min(area.width(), area.height()) * share / 2;
    QTransform place;
    place.translate(area.center().x(), area.center().y());
    place.scale(half, half);
    QPen pen(Qt::black, std::max(1.0, half / 5));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::white);
    painter.drawPath(place.map(shape));
    painter.restore();
}

std::optional<QRgb> cubeColour(int digit) {
    switch (digit) {
    case 1:
        return qRgb(0, 128, 0);
    case 2:
        return qRgb(0, 0, 255);
    case 3:
        return qRgb(255, 0, 0);
    case 4:
        return qRgb(255, 255, 0);
    case 5:
    case 6:
        return qRgb(128, 128, 128);
    default:
        return std::nullopt;
    }
}

// Outlined in black like a cube, the mark as large as on a cube's inner square.
QImage colourMarkSample(int digit, int size) {
    QImage sample(size, size, QImage::Format_RGB32);
    sample.fill(cubeColour(digit).value_or(qRgb(0, 0, 0)));
    QPainter painter(&sample);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, size - 1, size - 1);
    drawColourMark(painter, QRectF(0, 0, size, size), digit, 0.75);
    return sample;
}

} // namespace kuzbrik
