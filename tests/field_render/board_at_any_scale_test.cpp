// A board drawn at any scale shows the same thing in every cell as the board at its 280 pixels: what
// a pupil at a projector sees must be the board, only larger. The window gives its picture the
// screen's device pixel ratio, so the pictures are redrawn the way the window redraws them.
#include "board_cells.h"
#include "board_pictures.h"
#include "field_render/showpole.h"
#include "field_render/sprites.h"
#include "test_board.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// Lines one logical pixel wide come out one or two pixels wide at a scale that is not whole, which
// moves a block of a cube by up to about 35; a letter or "?" that is missing or in another cell
// moves its blocks by 45 or more, a sprite by 100 or more.
constexpr int kTolerance = 40;

// Every kind of cell: cubes of each colour, a lettered cube, a gray cube, walls, a hidden cell, cubes
// of unknown colour; the executor on a free cell facing `heading`.
Board everyKindOfCell(QPoint executor) {
    Board board = testing::boardFrom(
        {"70001007", "01235600", "70070400", "08000600", "02900050", "00006000", "04001200", "77700773"},
        "ЖШ");
    board.pole[3][5].colors = {0, 1, 2, 3, 4};
    board.posX = executor.x();
    board.posY = executor.y();
    return board;
}

Sprites bundledSprites() {
    const Result<Sprites> sprites = loadSprites(KUZBRIK_DATA_DIR);
    EXPECT_TRUE(sprites.ok()) << sprites.error();
    return sprites.ok() ? sprites.value() : blockSprites();
}

QImage bundledGrid() {
    const Result<QImage> grid = loadGridPicture(KUZBRIK_DATA_DIR);
    EXPECT_TRUE(grid.ok()) << grid.error();
    return grid.ok() ? grid.value() : QImage();
}

// Drawn as the window draws it: a first picture, which then carries the screen's ratio, and the
// redraw on top of it after a step.
QImage redrawnAsTheWindowDoes(const Board& board, char heading, const Sprites& sprites, const QImage& back,
                              const FieldDrawing& drawing) {
    QImage picture;
    showpole(picture, board, 'u', back, sprites, drawing);
    picture.setDevicePixelRatio(drawing.scale);
    showpole(picture, board, heading, back, sprites, drawing);
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), drawing.scale) << "the picture keeps its ratio";
    return picture;
}

TEST(BoardAtAnyScale, EveryCellShowsWhatItShowsAtScaleOne) {
    const Sprites sprites = bundledSprites();
    const QImage back = bundledGrid();
    struct Place {
        char heading;
        QPoint cell;
    };
    for (const Place& place :
         {Place{'u', {4, 6}}, Place{'r', {1, 2}}, Place{'d', {8, 6}}, Place{'l', {6, 3}}}) {
        const Board board = everyKindOfCell(place.cell);
        for (bool marks : {false, true}) {
            QImage plain;
            showpole(plain, board, place.heading, back, sprites, FieldDrawing{1.0, marks});
            for (double scale : {1.0, 1.25, 1.4, 1.5, 2.0}) {
                const QImage large =
                    redrawnAsTheWindowDoes(board, place.heading, sprites, back, FieldDrawing{scale, marks});
                ASSERT_EQ(large.width(), qRound(280 * scale));
                EXPECT_EQ(cellsThatDiffer(plain, large, kTolerance).join(QStringLiteral(", ")).toStdString(),
                          "")
                    << "scale " << scale << ", executor facing " << place.heading << " at "
                    << cellName(place.cell.x() - 1, place.cell.y() - 1).toStdString() << ", marks " << marks;
            }
        }
    }
}

// Start marks are sprites as well; a board that shows them has no executor.
TEST(BoardAtAnyScale, StartMarksStayInTheirCells) {
    const Sprites sprites = bundledSprites();
    const QImage back = bundledGrid();
    Board board = everyKindOfCell({1, 1});
    board.pole[4][6].kind = kStart;
    board.pole[1][4].kind = kStart;
    board.startCount = 2;
    QImage plain;
    showpole(plain, board, 'u', back, sprites);
    for (double scale : {1.25, 1.4, 2.0}) {
        const QImage large = redrawnAsTheWindowDoes(board, 'u', sprites, back, FieldDrawing{scale});
        EXPECT_EQ(cellsThatDiffer(plain, large, kTolerance).join(QStringLiteral(", ")).toStdString(), "")
            << "scale " << scale;
    }
}

} // namespace
} // namespace kuzbrik::testing
