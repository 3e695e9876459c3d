/*
 * Tests showpole, which paints the whole 280 x 280 field picture from a board, a heading, a
 * background and the sprites. A fixture holds a free board with the executor in cell (8, 8), a
 * plain background and test sprites whose only non-white pixels are a 5 x 5 block in a colour of
 * their own, so one pixel read tells which sprite was drawn where. Each test edits cells through
 * put or the board fields, calls draw and samples pixels. Cell (x, y), counted from 1, spans
 * pixels 35(x - 1) + 1 to 35x - 1 between the grid lines.
 */
#include "field_render/showpole.h"

#include "field/field_ops.h"
#include "field_render/canvas.h"
#include "test_board.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// The background colour is unlike any colour the field paints, so a kBack pixel proves nothing was
// drawn there.
constexpr QRgb kBack = qRgb(200, 220, 240);
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kGray = qRgb(128, 128, 128);

// Sprite i is white (transparent) except a 5 x 5 block of its own colour in the middle.
QRgb spriteColour(int index) {
    // The red channel steps by 40 per index, so every sprite index gets a colour of its own: index
    // 2 gives qRgb(90, 200, 100).
    return qRgb(10 + 40 * index, 200, 100);
}

Sprites testSprites() {
    Sprites sprites;
    for (int i = 0; i < kSpriteCount; ++i) {
        // The block at 15..19 lies 15 pixels right of and below the sprite's corner, so the tests
        // add 17 to the expected corner to land in it.
        QImage image(35, 35, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 15; y < 20; ++y) {
            for (int x = 15; x < 20; ++x) {
                image.setPixel(x, y, spriteColour(i));
            }
        }
        sprites.images[i] = image;
    }
    return sprites;
}

// All cells free, no start cell, the executor in the bottom right corner.
Board freeBoard() {
    Board board = testing::boardFrom(testing::Rows(kFieldSize, "00000000"));
    // Cell (8, 8) spans 246..278 both ways; the redraw test looks there for traces of the
    // executor.
    board.posX = 8;
    board.posY = 8;
    return board;
}

class ShowpoleTest : public ::testing::Test {
protected:
    QImage draw(char heading = 'u') {
        // The board, background and sprites are read at each call, so a change to any fixture
        // member shows from the next draw on.
        showpole(picture, board, heading, back, sprites);
        return picture;
    }
    QRgb at(int x, int y) const { return picture.pixel(x, y); }
    void put(int x, int y, char32_t kind) { board.pole[x][y].kind = kind; }

    Board board = freeBoard();
    QImage back = [] {
        QImage image(280, 280, QImage::Format_RGB32);
        image.fill(kBack);
        return image;
    }();
    Sprites sprites = testSprites();
    // Starts as a null image; showpole gives it the 280 x 280 size, as the grid test asserts, and
    // later draws reuse it.
    QImage picture;
};

TEST_F(ShowpoleTest, GridLinesLieAtMultiplesOf35AndCloseAt279) {
    draw();
    ASSERT_EQ(picture.size(), QSize(280, 280));
    // The last line lies at 279, not 280, which would be outside the picture.
    for (int line : {0, 35, 70, 105, 140, 175, 210, 245, 279}) {
        EXPECT_EQ(at(line, 17), kNavy) << "vertical line " << line;
        EXPECT_EQ(at(17, line), kNavy) << "horizontal line " << line;
    }
    // The pixels beside each line keep the background, so every grid line is one pixel wide.
    for (int gap : {1, 34, 36, 244, 246, 278}) {
        EXPECT_EQ(at(gap, 17), kBack) << "column " << gap;
        EXPECT_EQ(at(17, gap), kBack) << "row " << gap;
    }
}

TEST_F(ShowpoleTest, CubesAreFilledWithTheirDigitColour) {
    // The letter cube and the gray cube both paint gray.
    const std::vector<std::pair<char32_t, QRgb>> cubes = {{kGreenCube, kGreen}, {kBlueCube, kBlue},
                                                          {kRedCube, kRed},     {kYellowCube, kYellow},
                                                          {kLetterCube, kGray}, {kGrayCube, kGray}};
    for (const auto& [kind, colour] : cubes) {
        // Every pass puts a new kind in the same cell, and each draw starts again from the
        // background, so an earlier kind leaves nothing behind.
        put(2, 3, kind);
        draw();
        // Cell (2, 3) spans 36..69 x 71..104; its inner square's outline runs at 40/65 and 75/100,
        // and the diagonals show only between the two squares.
        EXPECT_EQ(at(38, 88), colour) << "outer band of " << char(kind);
        EXPECT_EQ(at(52, 80), colour) << "inner square of " << char(kind);
        EXPECT_EQ(at(36, 88), kNavy) << "outline";
        // (38, 73) and (38, 103) lie two pixels in from the cell's left corners, on the diagonals
        // outside the inner square.
        EXPECT_EQ(at(38, 73), kNavy) << "falling diagonal";
        EXPECT_EQ(at(38, 103), kNavy) << "rising diagonal";
        EXPECT_EQ(at(50, 85), colour) << "the inner square covers the diagonals";
        EXPECT_EQ(at(40, 88), kNavy) << "inner outline";
        EXPECT_EQ(at(35, 88), kNavy) << "grid line left of the cube";
    }
}

// The scan runs x outer, y inner; a wall block or hidden cell leaves the pen black for the rest.
TEST_F(ShowpoleTest, OutlinesTurnFromNavyToBlackAfterTheFirstWallOfTheScan) {
    // The scan goes (1, 1)..(1, 8), then (2, 1), (2, 2), (2, 3) and on; the hidden cell at (2, 2)
    // is the first to turn the pen black, so (1, 8) and (2, 1) keep navy outlines while (2, 3) and
    // the later (5, 1) get black ones.
    put(1, 8, kGreenCube); // before the wall in the scan
    put(2, 2, kHidden);
    put(2, 1, kBlueCube); // same column, above: still before
    put(2, 3, kRedCube);  // same column, below: after
    put(5, 1, kUnknownColour);
    board.pole[5][1].colors = {0, 1, 2, 3, 4};
    draw();
    EXPECT_EQ(at(1, 260), kNavy) << "cube (1, 8)";
    EXPECT_EQ(at(36, 20), kNavy) << "cube (2, 1)";
    EXPECT_EQ(at(36, 90), kBlack) << "cube (2, 3)";
    // (141, 10) lies on the left edge of cell (5, 1), where a quarter's outline is drawn with the
    // pen.
    EXPECT_EQ(at(141, 10), kBlack) << "top left quarter of the '9' at (5, 1)";
}

TEST_F(ShowpoleTest, WallBlockIsBlackWithARedBorderTwoPixelsWide) {
    put(4, 4, kWall);
    draw();
    // Cell (4, 4) spans 106..139.
    EXPECT_EQ(at(106, 120), kRed);
    EXPECT_EQ(at(107, 120), kRed);
    EXPECT_EQ(at(108, 120), kBlack);
    EXPECT_EQ(at(138, 120), kRed);
    EXPECT_EQ(at(139, 120), kRed);
    // (120, 107) checks the top border the same way; (120, 122) is inside the block and black.
    EXPECT_EQ(at(120, 107), kRed);
    EXPECT_EQ(at(120, 122), kBlack);
    EXPECT_EQ(at(140, 120), kNavy) << "the grid line beside it stays";
}

// Counts pixels with every channel above 200 in the half-open box [left, right) x [top, bottom),
// so the light strokes of a glyph are counted.
int lightPixels(const QImage& image, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
        }
    }
    return count;
}

TEST_F(ShowpoleTest, HiddenCellAndUnknownColourShowAWhiteQuestionMarkOnBlack) {
    put(6, 6, kHidden);
    put(5, 5, kUnknownColour);
    board.pole[5][5].colors = {0, 1, 2, 3, 4};
    draw();
    // Cell (6, 6) spans 176..209; its left edge at 176 is red, so the hidden cell is bordered in
    // red.
    EXPECT_EQ(at(176, 190), kRed);
    EXPECT_GT(lightPixels(picture, 180, 180, 206, 206), 5) << "\"?\" on the hidden cell";
    // Cell (5, 5) spans 141..174, split at 157/158.
    EXPECT_EQ(at(143, 143), kGreen);
    EXPECT_EQ(at(143, 172), kBlue);
    EXPECT_EQ(at(172, 143), kRed);
    EXPECT_EQ(at(172, 172), kYellow);
    EXPECT_EQ(at(141, 150), kNavy) << "quarters are outlined with the pen";
    EXPECT_GT(lightPixels(picture, 150, 150, 166, 166), 5) << "\"?\" in the middle";

    // A canvas over the picture measures "?" in the field font, so the expected corner of the box
    // follows the font and not fixed numbers.
    Canvas metrics(picture);
    metrics.setFont(fieldFont(), qRgb(255, 255, 255));
    // The box is centred in cell (5, 5): its left edge is 140 plus half the width the text leaves
    // of 35 pixels, its top 141 plus half the height left.
    const int boxLeft = 175 - 35 + (35 - metrics.textWidth("?")) / 2;
    const int boxTop = 175 - 34 + (35 - metrics.textHeight("?")) / 2;
    EXPECT_EQ(at(boxLeft, boxTop), kBlack) << "the box behind \"?\" has the black brush";
}

TEST_F(ShowpoleTest, LetteredCubeShowsItsLetterOnGray) {
    put(3, 3, kLetterCube);
    board.pole[3][3].letter = "q";
    draw();
    // (73, 88) lies near the left edge of cell (3, 3), 71..104, away from the letter, which is
    // looked for around the cell's middle.
    EXPECT_EQ(at(73, 88), kGray);
    EXPECT_GT(lightPixels(picture, 80, 80, 96, 100), 5);
}

TEST_F(ShowpoleTest, ColourDigitWithoutAColourLeavesItsQuarterBlack) {
    put(5, 5, kUnknownColour);
    // Entry 1 is 3, giving red; entries 2 and 3 are 0 and 9, which match no colour and leave their
    // quarters black; entry 4 is 3 again.
    board.pole[5][5].colors = {0, 3, 0, 9, 3};
    draw();
    EXPECT_EQ(at(143, 143), kRed);
    EXPECT_EQ(at(143, 172), kBlack);
    EXPECT_EQ(at(172, 143), kBlack);
    EXPECT_EQ(at(172, 172), kRed);
}

TEST_F(ShowpoleTest, CubeWithOffsetIsDrawnShiftedOverTheNextCell) {
    put(3, 4, kBlueCube);
    // dx is in pixels: 20 moves the cube from 71..104 to 91..124, over the grid line at 105 and
    // into cell (4, 4).
    board.pole[3][4].dx = 20;
    draw();
    // Cell (3, 4) spans 71..104 x 106..139; shifted by 20 the cube spans 91..124.
    EXPECT_EQ(at(75, 120), kBack) << "its own cell is uncovered on the left";
    EXPECT_EQ(at(91, 120), kNavy) << "left outline";
    EXPECT_EQ(at(93, 120), kBlue);
    EXPECT_EQ(at(105, 125), kBlue) << "covers the grid line at 105";
    EXPECT_EQ(at(122, 120), kBlue) << "reaches into cell (4, 4)";
    EXPECT_EQ(at(124, 120), kNavy) << "right outline";
    EXPECT_EQ(at(125, 120), kBack);
}

TEST_F(ShowpoleTest, LaterCellsOfTheScanCoverEarlierOnes) {
    put(3, 4, kBlueCube);
    board.pole[3][4].dx = 20;
    put(4, 4, kRedCube);
    // Cell (4, 4) spans 106..139, so -20 moves it to 86..119; 88 lies only in the red cube, 93 in
    // both, where red shows because (4, 4) is drawn later.
    board.pole[4][4].dx = -20;
    draw();
    // Both cubes overlap in 86..124; cell (4, 4) comes later and lies on top.
    EXPECT_EQ(at(88, 120), kRed);
    EXPECT_EQ(at(93, 120), kRed);
}

TEST_F(ShowpoleTest, ExecutorFacesTheHeadingAndIsShiftedByItsOffsets) {
    const std::vector<std::pair<char, int>> headings = {
        {'u', kSpriteUp}, {'r', kSpriteRight}, {'d', kSpriteDown}, {'l', kSpriteLeft}, {'x', kSpriteUp}};
    board.posX = 2;
    board.posY = 3;
    // posDX and posDY shift the sprite in pixels, just as dx shifts a cube.
    board.posDX = 10;
    board.posDY = -5;
    for (const auto& [heading, sprite] : headings) {
        draw(heading);
        // The sprite's corner is at (35 + 10, 70 - 5); its coloured block at 15..19.
        EXPECT_EQ(at(45 + 17, 65 + 17), spriteColour(sprite)) << "heading " << heading;
        // (59, 82) is one column left of the block: the sprite's white pixels leave the background
        // and paint nothing.
        EXPECT_EQ(at(45 + 14, 65 + 17), kBack) << "white around the block is transparent";
    }
}

TEST_F(ShowpoleTest, ExecutorIsDrawnOverEveryCell) {
    // Cell (7, 8) spans 210..244; with posDX 17 the sprite's block covers columns 242..246, over
    // the green cube shifted to 230..264, and column 244 must still show the sprite.
    put(8, 8, kWall);
    put(7, 8, kGreenCube);
    board.pole[7][8].dx = 20;
    board.posX = 7;
    board.posY = 8;
    board.posDX = 17;
    draw('r');
    EXPECT_EQ(at(210 + 17 + 17, 245 + 17), spriteColour(kSpriteRight));
}

TEST_F(ShowpoleTest, OneStartCellShowsTheExecutorFacingUpAndNoOtherExecutor) {
    put(3, 3, kStart);
    board.pole[3][3].dx = 10; // start cells ignore offsets
    board.startCount = 1;
    board.posX = 6;
    board.posY = 6;
    // Heading 'l' is given, yet the up sprite is expected at cell (3, 3): the single start cell
    // shows the executor facing up whatever the heading.
    draw('l');
    EXPECT_EQ(at(70 + 17, 70 + 17), spriteColour(kSpriteUp));
    EXPECT_EQ(at(175 + 17, 175 + 17), kBack) << "posX, posY are not used while start cells show";
}

TEST_F(ShowpoleTest, SeveralStartCellsShowTheStartMarkOnEach) {
    put(3, 3, kStart);
    put(5, 6, kStart);
    board.startCount = 2;
    board.posX = 6;
    board.posY = 6;
    draw('u');
    // With two start cells each one shows the start mark, and there is no executor at (6, 6).
    EXPECT_EQ(at(70 + 17, 70 + 17), spriteColour(kSpriteStartMark));
    EXPECT_EQ(at(140 + 17, 175 + 17), spriteColour(kSpriteStartMark));
    EXPECT_EQ(at(175 + 17, 175 + 17), kBack);
}

TEST_F(ShowpoleTest, StartUpBoardShowsTheExecutorFacingUpInTheTopLeftCell) {
    // startupField also sets the heading passed to draw; the executor then shows in cell (1, 1)
    // facing up, and cell (2, 1) stays empty.
    startupField(board);
    draw(board.heading);
    EXPECT_EQ(at(17, 17), spriteColour(kSpriteUp));
    EXPECT_EQ(at(35 + 17, 17), kBack);
    EXPECT_EQ(at(35, 17), kNavy);
}

TEST_F(ShowpoleTest, UnknownCellCodeDrawsNothing) {
    // Neither the unknown code 'B' nor kMarkedHidden paints anything over the background.
    put(4, 4, U'B');
    put(4, 5, kMarkedHidden);
    draw();
    EXPECT_EQ(at(120, 120), kBack);
    EXPECT_EQ(at(120, 155), kBack);
}

TEST_F(ShowpoleTest, EveryCallRedrawsFromScratch) {
    put(4, 4, kWall);
    draw();
    // The wall is cleared and the executor moved to (1, 8) before the second draw; both old places
    // must show the background again.
    put(4, 4, kFree);
    board.posX = 1;
    draw();
    EXPECT_EQ(at(120, 120), kBack);
    EXPECT_EQ(at(245 + 17, 245 + 17), kBack) << "no trace of the executor's old place";
}

TEST_F(ShowpoleTest, BackgroundSmallerThanTheFieldLeavesNothingOfThePreviousPicture) {
    // The picture is filled red at full size before the draw, so any pixel the draw does not reach
    // stays red.
    picture = QImage(280, 280, QImage::Format_RGB32);
    picture.fill(kRed);
    back = QImage(100, 100, QImage::Format_RGB32);
    back.fill(kBack);
    draw();
    EXPECT_EQ(at(50, 50), kBack);
    // (200, 150) lies outside the 100 x 100 background; it turns white, not the earlier red, so
    // showpole clears what the background does not cover.
    EXPECT_EQ(at(200, 150), qRgb(255, 255, 255));
}

} // namespace
} // namespace kuzbrik::testing
