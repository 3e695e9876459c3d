// The executor's trail over the board: only the cells walked change, the same cells at every scale,
// and an arrow points the way the cell was left.
#include "field_render/trail_drawing.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace kuzbrik {
namespace {

constexpr int kCell = 35;

// The cells (index (y - 1) * 8 + x - 1) in which the picture differs from plain white.
std::set<int> markedCells(const QImage& picture, double scale) {
    std::set<int> cells;
    for (int py = 0; py < picture.height(); ++py) {
        for (int px = 0; px < picture.width(); ++px) {
            if (picture.pixel(px, py) != qRgb(255, 255, 255)) {
                const int x = static_cast<int>(px / (kCell * scale));
                const int y = static_cast<int>(py / (kCell * scale));
                cells.insert(y * kFieldSize + x);
            }
        }
    }
    return cells;
}

QImage drawn(const Trail& trail, double scale) {
    QImage picture(static_cast<int>(280 * scale), static_cast<int>(280 * scale), QImage::Format_RGB32);
    picture.fill(Qt::white);
    drawTrail(picture, trail, scale);
    return picture;
}

// A walk from a1 right to c1 and up to c2 (cells (1,8), (2,8), (3,8), (3,7)).
Trail walk() {
    Trail trail{};
    trail[7 * 8 + 0] = kTrailVisited | kTrailRight;
    trail[7 * 8 + 1] = kTrailVisited | kTrailRight;
    trail[7 * 8 + 2] = kTrailVisited | kTrailUp;
    trail[6 * 8 + 2] = kTrailVisited;
    return trail;
}

TEST(TrailDrawing, MarksTheWalkedCellsAlikeAtEveryScale) {
    const std::set<int> walked{7 * 8 + 0, 7 * 8 + 1, 7 * 8 + 2, 6 * 8 + 2};
    for (const double scale : {1.0, 1.4, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(markedCells(drawn(walk(), scale), scale), walked);
    }
    EXPECT_EQ(markedCells(drawn(Trail{}, 1.0), 1.0), std::set<int>{}) << "no walk, no marks";
}

// The arrowhead sits on the edge the executor crossed: right of a1's centre, none left of it.
TEST(TrailDrawing, TheArrowPointsTheWayTheCellWasLeft) {
    const QImage picture = drawn(walk(), 2.0);
    const auto inked = [&](double x, double y) {
        return picture.pixel(int(x * 2), int(y * 2)) != qRgb(255, 255, 255);
    };
    const double row = 7 * kCell + kCell / 2.0; // the middle of row 1
    EXPECT_TRUE(inked(kCell, row)) << "on the edge between a1 and b1";
    EXPECT_FALSE(inked(4, row)) << "nothing towards the left edge of a1";
    EXPECT_TRUE(inked(2 * kCell + kCell / 2.0, 7 * kCell)) << "c1 was left upwards";
}

} // namespace
} // namespace kuzbrik
