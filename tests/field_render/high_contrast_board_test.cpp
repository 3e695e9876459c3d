// The board in the high-contrast view: a bolder black grid, the executor ringed in yellow and black,
// and the letters of letter cubes in black on their gray.
#include "board_pictures.h"
#include "field_render/showpole.h"
#include "field_render/sprite_outline.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

constexpr QRgb kBack = qRgb(200, 220, 240);

QImage drawn(const Board& board, double scale, bool highContrast) {
    QImage picture;
    showpole(picture, board, 'u', solidPicture(280, 280, kBack), blockSprites(),
             FieldDrawing{scale, false, true, highContrast});
    return picture;
}

QRgb at(const QImage& picture, int x, int y) {
    return picture.pixel(x, y) & 0xffffffu;
}

TEST(HighContrastBoard, GridLinesAreBlackAndTwiceAsWide) {
    Board board;
    board.posX = 8;
    board.posY = 8;
    const QImage ordinary = drawn(board, 1.0, false);
    EXPECT_EQ(at(ordinary, 35, 10), qRgb(0, 0, 128) & 0xffffffu);
    EXPECT_EQ(at(ordinary, 34, 10), kBack & 0xffffffu);
    const QImage strong = drawn(board, 1.0, true);
    for (const QPoint& point : {QPoint(34, 10), QPoint(35, 10), QPoint(10, 34), QPoint(10, 35)}) {
        EXPECT_EQ(at(strong, point.x(), point.y()), 0u) << point.x() << "," << point.y();
    }
    EXPECT_EQ(at(strong, 33, 10), kBack & 0xffffffu) << "the cell itself keeps its background";
    EXPECT_EQ(at(strong, 279, 100), 0u) << "the closing right edge";
}

// The test sprites are a 5 x 5 block at 15..19 in a white square: the ring lies one to three pixels
// round it, yellow inside and black outside, and is not drawn in the ordinary view.
TEST(HighContrastBoard, TheExecutorIsRingedYellowThenBlack) {
    Board board;
    board.posX = 1;
    board.posY = 1;
    for (const double scale : {1.0, 2.0}) {
        const QImage ordinary = drawn(board, scale, false);
        const QImage strong = drawn(board, scale, true);
        const auto pixel = [scale](const QImage& picture, int x, int y) {
            return at(picture, int(x * scale), int(y * scale));
        };
        EXPECT_EQ(pixel(strong, 17, 17), spriteColour(kSpriteUp) & 0xffffffu) << "the figure shows unchanged";
        for (const int x : {13, 14}) {
            EXPECT_EQ(pixel(strong, x, 17), kOutlineInner & 0xffffffu) << x << ", scale " << scale;
            EXPECT_EQ(pixel(ordinary, x, 17), kBack & 0xffffffu) << x << ", scale " << scale;
        }
        EXPECT_EQ(pixel(strong, 12, 17), kOutlineOuter & 0xffffffu) << "scale " << scale;
        EXPECT_EQ(pixel(strong, 21, 21), kOutlineInner & 0xffffffu) << "corners too, scale " << scale;
        EXPECT_EQ(pixel(strong, 10, 17), kBack & 0xffffffu) << "the ring ends, scale " << scale;
    }
}

TEST(HighContrastBoard, TheRingFollowsTheFigureAndLeavesItWhite) {
    QImage sprite(9, 9, QImage::Format_RGB32);
    sprite.fill(Qt::white);
    sprite.setPixel(4, 4, qRgb(10, 20, 30));
    const QImage& ring = spriteOutline(sprite);
    ASSERT_EQ(ring.size(), sprite.size());
    const auto colour = [&ring](int x, int y) { return ring.pixel(x, y) & 0xffffffu; };
    EXPECT_EQ(colour(4, 4), 0xffffffu) << "the figure's own pixel stays transparent";
    EXPECT_EQ(colour(3, 3), kOutlineInner & 0xffffffu);
    EXPECT_EQ(colour(6, 4), kOutlineInner & 0xffffffu);
    EXPECT_EQ(colour(1, 4), kOutlineOuter & 0xffffffu);
    EXPECT_EQ(colour(7, 7), kOutlineOuter & 0xffffffu);
    EXPECT_EQ(colour(0, 0), 0xffffffu);
    EXPECT_EQ(&spriteOutline(sprite), &ring) << "kept, not built again for the same picture";
}

// White on the gray of a letter cube is under 4:1; black is over 5:1.
TEST(HighContrastBoard, LettersOnCubesAreBlack) {
    Board board = boardFrom(
        {"50000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000"},
        "Ж");
    board.posX = 8;
    board.posY = 8;
    // Pixels of the inner square lighter or darker than the gray, the letter's edges being smoothed.
    const auto count = [](const QImage& picture, bool light) {
        int found = 0;
        for (int y = 8; y < 28; ++y) {
            for (int x = 8; x < 28; ++x) {
                const int gray = qGray(picture.pixel(x, y));
                found += light ? gray > 180 : gray < 70;
            }
        }
        return found;
    };
    const QImage ordinary = drawn(board, 1.0, false);
    const QImage strong = drawn(board, 1.0, true);
    EXPECT_GT(count(ordinary, true), 10) << "a white letter in the ordinary view";
    EXPECT_EQ(count(strong, true), 0);
    EXPECT_GT(count(strong, false), count(ordinary, false) + 10) << "a black one in the high-contrast view";
}

} // namespace
} // namespace kuzbrik::testing
