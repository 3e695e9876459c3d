// The board drawn larger than its 280 pixels.
#include "board_pictures.h"
#include "field_render/showpole.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

constexpr QRgb kBack = qRgb(200, 220, 240);
constexpr QRgb kNavy = qRgb(0, 0, 128);

int atScale(int logical, double scale) {
    return int(std::lround(logical * scale));
}

// Red, green and blue change at different rates across it, so any shift or scaling shows.
QImage patternedPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        }
    }
    return image;
}

// Start marks on two cells instead of the executor.
Board boardWithStartMarks() {
    Board board = boardWithoutText();
    board.pole[5][5].kind = kStart;
    board.pole[8][1].kind = kStart;
    board.startCount = 2;
    return board;
}

// Pictures of boards without text do not depend on the fonts of the machine, so they can be pinned
// down exactly: these are the pictures the board showed before it could be drawn at other scales.
TEST(ShowpoleScale, ScaleOneDrawsThePictureOfEarlierVersions) {
    struct Case {
        const char* name;
        Board board;
        char heading;
        QImage back;
        std::uint64_t hash;
    };
    const std::vector<Case> cases = {
        {"cubes, walls and the executor", boardWithoutText(), 'r', solidPicture(280, 280, kBack),
         0x76ce9c30fcb899e1ull},
        {"start marks on a small patterned background", boardWithStartMarks(), 'l',
         patternedPicture(300, 260), 0x374f190f756c3214ull},
    };
    for (const Case& c : cases) {
        for (const FieldDrawing& drawing : {FieldDrawing{}, FieldDrawing{1.0, false}}) {
            QImage picture;
            showpole(picture, c.board, c.heading, c.back, blockSprites(), drawing);
            ASSERT_EQ(picture.size(), QSize(280, 280)) << c.name;
            EXPECT_EQ(pictureHash(picture), c.hash) << c.name;
        }
        QImage picture;
        showpole(picture, c.board, c.heading, c.back, blockSprites());
        EXPECT_EQ(pictureHash(picture), c.hash) << c.name << ", the form without a drawing";
    }
}

TEST(ShowpoleScale, AtAWholeScaleThePictureIsTheScaleOnePictureEnlarged) {
    const QImage back = solidPicture(280, 280, kBack);
    for (const Board& board : {boardWithoutText(), boardWithStartMarks()}) {
        QImage plain;
        showpole(plain, board, 'd', back, blockSprites());
        for (int scale : {2, 3}) {
            QImage large;
            showpole(large, board, 'd', back, blockSprites(), FieldDrawing{double(scale)});
            ASSERT_EQ(large.size(), QSize(280 * scale, 280 * scale));
            int wrong = 0;
            for (int y = 0; y < large.height(); ++y) {
                for (int x = 0; x < large.width(); ++x) {
                    wrong += large.pixel(x, y) != plain.pixel(x / scale, y / scale);
                }
            }
            EXPECT_EQ(wrong, 0) << "scale " << scale << ", start cells " << board.startCount;
        }
    }
}

// Each grid line covers the pixels where its logical pixel lands, at least the one before its end.
TEST(ShowpoleScale, GridLinesLieWhereTheScaleTakesThem) {
    for (double scale : {2.0, 1.5, 1.25, 2.6, 0.5}) {
        QImage picture;
        showpole(picture, Board{}, 'u', solidPicture(280, 280, kBack), blockSprites(), FieldDrawing{scale});
        const int side = atScale(280, scale);
        ASSERT_EQ(picture.size(), QSize(side, side)) << scale;
        const int across = atScale(17, scale); // the middle of the top row of cells
        for (int line : {0, 35, 70, 105, 140, 175, 210, 245, 279}) {
            const int end = atScale(line + 1, scale);
            const int first = std::min(atScale(line, scale), end - 1);
            for (int p = first; p < end; ++p) {
                EXPECT_EQ(picture.pixel(p, across), kNavy) << "scale " << scale << ", line " << line;
                EXPECT_EQ(picture.pixel(across, p), kNavy) << "scale " << scale << ", line " << line;
            }
            if (end < side && scale > 1) {
                EXPECT_EQ(picture.pixel(end, across), kBack) << "scale " << scale << ", after line " << line;
            }
        }
    }
}

TEST(ShowpoleScale, SizeFollowsTheScaleWithinItsLimits) {
    const std::vector<std::pair<double, int>> cases = {{1.0, 280}, {1.5, 420},   {2.0, 560}, {1.43, 400},
                                                       {0.1, 70},  {20.0, 2240}, {NAN, 280}};
    for (const auto& [scale, side] : cases) {
        QImage picture;
        showpole(picture, Board{}, 'u', QImage(), blockSprites(), FieldDrawing{scale});
        EXPECT_EQ(picture.size(), QSize(side, side)) << scale;
    }
}

struct Light {
    int count = 0;
    QPointF centre;
};

// The light pixels of `area` (the letters and "?" marks are white): how many and their centre.
Light lightPixels(const QImage& image, const QRect& area) {
    Light light;
    QPointF sum;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) > 200) {
                ++light.count;
                sum += QPointF(x + 0.5, y + 0.5);
            }
        }
    }
    light.centre = light.count > 0 ? sum / light.count : QPointF();
    return light;
}

// 2 x 2 blocks of `area` whose pixels are not all alike: none where a picture was merely enlarged.
int unevenBlocks(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y < area.bottom(); y += 2) {
        for (int x = area.left(); x < area.right(); x += 2) {
            const QRgb first = image.pixel(x, y);
            count += image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
                     image.pixel(x + 1, y + 1) != first;
        }
    }
    return count;
}

QRect cellArea(int x, int y, int scale) {
    return QRect(35 * (x - 1) * scale, 35 * (y - 1) * scale, 35 * scale, 35 * scale);
}

// Letters and "?" marks are set in a font twice as large, so they are sharp rather than enlarged
// pixels; everything around them keeps its colour.
TEST(ShowpoleScale, AtScaleTwoTextIsSetLargerAndCellsKeepTheirColours) {
    Board board = boardWithoutText();
    board.pole[3][3].kind = kLetterCube;
    board.pole[3][3].letter = "Ж";
    board.pole[6][6].kind = kHidden;
    board.pole[5][5].kind = kUnknownColour;
    board.pole[5][5].colors = {0, 1, 2, 3, 4};
    const QImage back = solidPicture(280, 280, kBack);
    QImage plain;
    showpole(plain, board, 'u', back, blockSprites());
    QImage large;
    showpole(large, board, 'u', back, blockSprites(), FieldDrawing{2.0});
    ASSERT_EQ(large.size(), QSize(560, 560));

    for (const QPoint cell : {QPoint(3, 3), QPoint(6, 6), QPoint(5, 5)}) {
        const Light small = lightPixels(plain, cellArea(cell.x(), cell.y(), 1));
        const Light big = lightPixels(large, cellArea(cell.x(), cell.y(), 2));
        ASSERT_GT(small.count, 5);
        EXPECT_GT(big.count, 2.5 * small.count) << "cell " << cell.x() << "," << cell.y();
        EXPECT_LT(big.count, 6 * small.count) << "cell " << cell.x() << "," << cell.y();
        EXPECT_LT((big.centre - 2 * small.centre).manhattanLength(), 4)
            << "cell " << cell.x() << "," << cell.y();
        EXPECT_GT(unevenBlocks(large, cellArea(cell.x(), cell.y(), 2)), 10)
            << "cell " << cell.x() << "," << cell.y();
    }
    // Corners of cells and quarters lie away from the text: their 2 x 2 blocks keep the colour.
    for (const QPoint cell : {QPoint(3, 3), QPoint(6, 6), QPoint(5, 5), QPoint(2, 2), QPoint(4, 7)}) {
        for (const QPoint offset : {QPoint(3, 3), QPoint(31, 3), QPoint(3, 31), QPoint(31, 31), QPoint(14, 3),
                                    QPoint(3, 14), QPoint(20, 31), QPoint(31, 20)}) {
            const QPoint p = QPoint(35 * (cell.x() - 1), 35 * (cell.y() - 1)) + offset;
            for (const QPoint block : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                EXPECT_EQ(large.pixel(2 * p + block), plain.pixel(p))
                    << "cell " << cell.x() << "," << cell.y() << " at " << p.x() << "," << p.y();
            }
        }
    }
}

TEST(ShowpoleScale, BackgroundIsScaledSmoothlyAndASmallOneStillLeavesWhite) {
    QImage picture;
    showpole(picture, Board{}, 'u', patternedPicture(300, 260), blockSprites(), FieldDrawing{2.0});
    // (100, 100) in the scaled picture shows the background's pixel (50, 50) and its neighbours.
    const QRgb shown = picture.pixel(101, 101);
    EXPECT_NEAR(qRed(shown), 50, 2);
    EXPECT_NEAR(qGreen(shown), 50, 2);
    EXPECT_EQ(picture.pixel(300, 530), qRgb(255, 255, 255)) << "below the background's 260 rows";
    EXPECT_NE(picture.pixel(300, 515), qRgb(255, 255, 255)) << "above them";
}

// The scaled background is kept from one redraw to the next; a changed picture must still show.
TEST(ShowpoleScale, EveryRedrawShowsTheBackgroundAsItIsNow) {
    QImage back = solidPicture(280, 280, kBack);
    QImage other = solidPicture(280, 280, qRgb(90, 20, 10));
    QImage picture;
    const std::vector<std::pair<const QImage*, QRgb>> redraws = {
        {&back, kBack}, {&other, qRgb(90, 20, 10)}, {&back, kBack}};
    for (const auto& [image, colour] : redraws) {
        showpole(picture, Board{}, 'u', *image, blockSprites(), FieldDrawing{2.0});
        EXPECT_EQ(picture.pixel(300, 300), colour);
    }
    back.fill(qRgb(1, 2, 3));
    showpole(picture, Board{}, 'u', back, blockSprites(), FieldDrawing{2.0});
    EXPECT_EQ(picture.pixel(300, 300), qRgb(1, 2, 3)) << "the same picture changed in place";
    showpole(picture, Board{}, 'u', back, blockSprites(), FieldDrawing{1.5});
    EXPECT_EQ(picture.size(), QSize(420, 420));
    EXPECT_EQ(picture.pixel(410, 410), qRgb(1, 2, 3)) << "another scale";
}

TEST(ShowpoleScale, AtOtherScalesTheExecutorIsSmoothedIntoTheBoard) {
    Board board = boardWithoutText();
    board.posDX = 0;
    QImage picture;
    showpole(picture, board, 'r', solidPicture(280, 280, kBack), blockSprites(), FieldDrawing{1.5});
    // The executor's cell (4, 6) starts at (105, 175); its block (15..19) lies at 17 in the sprite.
    EXPECT_EQ(picture.pixel(atScale(105 + 18, 1.5), atScale(175 + 18, 1.5)), spriteColour(kSpriteRight));
    const QRect cell(atScale(106, 1.5), atScale(176, 1.5), atScale(33, 1.5), atScale(33, 1.5));
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            ASSERT_LT(qGray(picture.pixel(x, y)), 230) << "no white around the sprite at " << x << "," << y;
        }
    }
}

} // namespace
} // namespace kuzbrik::testing
