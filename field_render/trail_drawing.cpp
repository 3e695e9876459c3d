/*
 * Walks the trail cell by cell and, for each cell with any direction bit set, paints a dot at its
 * centre, then for each set bit a line to the neighbouring cell's centre with an open arrowhead at
 * the edge they share. Everything is in one translucent orange, with sizes multiplied by the
 * board's scale.
 */
#include "field_render/trail_drawing.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace kuzbrik {
namespace {

constexpr double kCell = 35;
// Orange, light enough to leave the cells readable, dark enough to see on the pale background.
const QColor kTrailColour(230, 110, 0, 130);

struct Heading {
    std::uint8_t bit;
    int dx;
    int dy;
};
constexpr std::array<Heading, 4> kHeadings{
    {{kTrailUp, 0, -1}, {kTrailDown, 0, 1}, {kTrailLeft, -1, 0}, {kTrailRight, 1, 0}}};

// An arrowhead at `tip` pointing along (dx, dy).
QPainterPath arrowhead(QPointF tip, int dx, int dy, double size) {
    // For a step to the right, (1, 0), with size 6 the three points are tip + (-6, 4.2), tip and
    // tip + (-6, -4.2), a chevron opening backwards.
    const QPointF back(-dx * size, -dy * size);
    const QPointF side(-dy * size * 0.7, dx * size * 0.7);
    QPainterPath path;
    path.moveTo(tip + back + side);
    path.lineTo(tip);
    path.lineTo(tip + back - side);
    return path;
}

} // namespace

void drawTrail(QImage& picture, const Trail& trail, double scale) {
    const double ratio = picture.devicePixelRatio();
    picture.setDevicePixelRatio(1); // drawn in the picture's own pixels, as the board is
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(kTrailColour, 3 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(kTrailColour);
        for (int y = 1; y <= kFieldSize; ++y) {
            for (int x = 1; x <= kFieldSize; ++x) {
                // The trail is stored row by row from 0, so cell (x, y) sits at (y - 1) *
                // kFieldSize + x - 1.
                const std::uint8_t bits = trail[static_cast<std::size_t>((y - 1) * kFieldSize + x - 1)];
                if (bits == 0) {
                    continue;
                }
                // At scale 1, cell (1, 1) has its centre at (17.5, 17.5); at scale 2, at (35, 35).
                const QPointF centre(((x - 1) + 0.5) * kCell * scale, ((y - 1) + 0.5) * kCell * scale);
                painter.drawEllipse(centre, 3 * scale, 3 * scale);
                for (const Heading& heading : kHeadings) {
                    if ((bits & heading.bit) == 0) {
                        continue;
                    }
                    const QPointF step = QPointF(heading.dx, heading.dy) * (kCell * scale);
                    const QPointF edge = centre + step / 2;
                    painter.drawLine(centre, centre + step); // on to the next cell's centre
                    // The arrowhead is an open path. The brush is dropped while it is stroked, or
                    // the chevron would be filled into a triangle. It is then restored for the
                    // next cell's dot.
                    painter.setBrush(Qt::NoBrush);
                    painter.drawPath(arrowhead(edge, heading.dx, heading.dy, 6 * scale));
                    painter.setBrush(kTrailColour);
                }
            }
        }
    }
    picture.setDevicePixelRatio(ratio);
}

} // namespace kuzbrik
