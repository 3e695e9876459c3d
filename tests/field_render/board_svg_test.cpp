// The SVG board of the class report, drawn by Qt's SVG renderer and read back cell by cell: every
// cell shows the colour the window's board gives it.
#include "classroom/class_report.h"
#include "field/board_palette.h"
#include "field_render/colour_marks.h"
#include "test_board.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

constexpr int kCell = 35;

// Every kind of cell: cubes of each colour, a lettered cube, a wall, a hidden cell, a cube of unknown
// colour, and the executor at e8 facing right.
Board everyCell() {
    Board board = boardFrom(
        {"00000000", "01020304", "00000000", "06050708", "00000000", "00900000", "00000000", "0000A000"},
        "Ж");
    board.pole[3][6].colors = {0, 1, 2, 3, 4};
    board.heading = 'r';
    return board;
}

QImage rendered(const std::string& svg) {
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    EXPECT_TRUE(renderer.isValid());
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QRgb rgbOf(Rgb colour) {
    return qRgb(colour.red, colour.green, colour.blue);
}

// The point of cell (x, y), 1..8, at the share (sx, sy) of its inside.
QRgb pixelAt(const QImage& image, int x, int y, double sx = 0.5, double sy = 0.5) {
    return image.pixel(int((x - 1) * kCell + 1 + sx * (kCell - 1)),
                       int((y - 1) * kCell + 1 + sy * (kCell - 1)));
}

QString colourName(QRgb colour) {
    return QColor(colour).name();
}

TEST(BoardSvg, EveryCellShowsTheWindowsColour) {
    const Board board = everyCell();
    const QImage image = rendered(classroom::boardSvg(board, kCell));
    ASSERT_EQ(image.size(), QSize(8 * kCell + 1, 8 * kCell + 1));
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            const TCell& cell = board.pole[x][y];
            SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
            if (x == board.posX && y == board.posY) {
                EXPECT_EQ(colourName(pixelAt(image, x, y)), colourName(qRgb(255, 140, 0)));
            } else if (cell.kind >= kGreenCube && cell.kind <= kGrayCube) {
                // The window's own palette: the board's table must not drift from it. A lettered
                // cube is read beside its letter.
                const double at = cell.kind == kLetterCube ? 0.2 : 0.5;
                EXPECT_EQ(colourName(pixelAt(image, x, y, at, at)),
                          colourName(*cubeColour(int(cell.kind - kFree))));
            } else if (cell.kind == kWall || cell.kind == kHidden) {
                EXPECT_EQ(colourName(pixelAt(image, x, y, 0.3, 0.3)), colourName(qRgb(0, 0, 0)));
                EXPECT_EQ(colourName(pixelAt(image, x, y, 0.5, 0.0)), colourName(qRgb(255, 0, 0))) << "frame";
            } else if (cell.kind == kUnknownColour) {
                // Quarters top left, bottom left, top right, bottom right.
                EXPECT_EQ(colourName(pixelAt(image, x, y, 0.2, 0.2)), colourName(*cubeColour(1)));
                EXPECT_EQ(colourName(pixelAt(image, x, y, 0.2, 0.8)), colourName(*cubeColour(2)));
                EXPECT_EQ(colourName(pixelAt(image, x, y, 0.8, 0.2)), colourName(*cubeColour(3)));
                EXPECT_EQ(colourName(pixelAt(image, x, y, 0.8, 0.8)), colourName(*cubeColour(4)));
            } else {
                EXPECT_EQ(colourName(pixelAt(image, x, y)), colourName(qRgb(255, 255, 255)));
            }
        }
    }
    // The grid lines are the window's navy.
    EXPECT_EQ(colourName(image.pixel(3 * kCell, kCell / 2)), colourName(rgbOf(kBoardGridColour)));
    EXPECT_EQ(colourName(image.pixel(kCell / 2, 5 * kCell)), colourName(rgbOf(kBoardGridColour)));
}

TEST(BoardSvg, TheExecutorPointsWhereItFaces) {
    // The arrow's tip lies at the side it faces: that side's middle is orange, the opposite one not.
    struct Case {
        char heading;
        double tipX, tipY, backX, backY;
    };
    for (const Case& c : {Case{'u', 0.5, 0.3, 0.5, 0.9}, Case{'d', 0.5, 0.7, 0.5, 0.1},
                          Case{'l', 0.3, 0.5, 0.9, 0.5}, Case{'r', 0.7, 0.5, 0.1, 0.5}}) {
        SCOPED_TRACE(std::string(1, c.heading));
        Board board = boardFrom(emptyRows(4, 4));
        board.heading = c.heading;
        const QImage image = rendered(classroom::boardSvg(board, kCell));
        EXPECT_EQ(colourName(pixelAt(image, 4, 4, c.tipX, c.tipY)), colourName(qRgb(255, 140, 0)));
        EXPECT_EQ(colourName(pixelAt(image, 4, 4, c.backX, c.backY)), colourName(qRgb(255, 255, 255)));
    }
}

TEST(BoardSvg, ALetterIsEscapedAndTheSizeFollowsTheCell) {
    Board board = boardFrom(
        {"50000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "A0000000"},
        "<");
    const std::string svg = classroom::boardSvg(board, 10);
    EXPECT_NE(svg.find(">&lt;</text>"), std::string::npos);
    EXPECT_NE(svg.find("width=\"81\" height=\"81\""), std::string::npos);
    EXPECT_FALSE(rendered(svg).isNull());
}

} // namespace
} // namespace kuzbrik::testing
