// Colour marks on the board: shapes that tell the cubes' colours apart without seeing colour.
#include "board_pictures.h"
#include "field_render/showpole.h"

#include <QRegion>
#include <cmath>
#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

constexpr QRgb kBack = qRgb(200, 220, 240);

// One cube of each colour (the blue one shifted), a gray cube, a lettered cube, a wall, a hidden
// cell and a cube of unknown colour whose quarters are green, gray, red and of no colour.
Board markedBoard() {
    Board board = testing::boardFrom(
        {"00000000", "01020304", "00000000", "00000000", "06050708", "00000000", "00900000", "00000000"},
        "Ж");
    board.pole[4][2].dx = 9;
    board.pole[4][2].dy = 4;
    board.pole[3][7].colors = {0, 1, 6, 3, 8};
    board.posX = 1;
    board.posY = 1;
    return board;
}

QImage drawn(const Board& board, double scale, bool marks, bool highContrast) {
    QImage picture;
    showpole(picture, board, 'u', solidPicture(280, 280, kBack), blockSprites(),
             FieldDrawing{scale, marks, true, highContrast});
    return picture;
}

// Every test runs in the ordinary view and in the high-contrast one: the marks work the same in both.
class ColourMarks : public ::testing::TestWithParam<bool> {};

// The logical area x1..x2-1, y1..y2-1 in the picture's pixels.
QRect area(int x1, int y1, int x2, int y2, double scale) {
    const auto at = [scale](int v) { return int(std::lround(v * scale)); };
    return QRect(QPoint(at(x1), at(y1)), QPoint(at(x2) - 1, at(y2) - 1));
}

// The inner square of the cube in cell (x, y) with offsets (dx, dy), and a quarter of a cell.
QRect innerSquare(int x, int y, double scale, int dx = 0, int dy = 0) {
    return area(35 * x - 30 + dx, 35 * y - 30 + dy, 35 * x - 4 + dx, 35 * y - 4 + dy, scale);
}
QRect quarter(int x, int y, int column, int row, double scale) {
    const int left = 35 * x - 34 + 17 * column;
    const int top = 35 * y - 34 + 17 * row;
    return area(left, top, left + 17, top + 17, scale);
}

int differences(const QImage& a, const QImage& b, const QRect& where) {
    int count = 0;
    for (int y = where.top(); y <= where.bottom(); ++y) {
        for (int x = where.left(); x <= where.right(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return count;
}

TEST_P(ColourMarks, OnlyColouredCubesAndQuartersGetAMarkInTheirMiddle) {
    const Board board = markedBoard();
    for (double scale : {1.0, 2.0, 1.5}) {
        const QImage plain = drawn(board, scale, false, GetParam());
        const QImage marked = drawn(board, scale, true, GetParam());
        ASSERT_EQ(plain.size(), marked.size());
        const std::vector<std::pair<const char*, QRect>> markedAreas = {
            {"green cube", innerSquare(2, 2, scale)},
            {"shifted blue cube", innerSquare(4, 2, scale, 9, 4)},
            {"red cube", innerSquare(6, 2, scale)},
            {"yellow cube", innerSquare(8, 2, scale)},
            {"green quarter", quarter(3, 7, 0, 0, scale)},
            {"red quarter", quarter(3, 7, 1, 0, scale)}};
        QRegion allowed;
        // A quarter's mark is small (see the test below), so a twentieth of the area is asked of it.
        for (const auto& [name, where] : markedAreas) {
            EXPECT_GT(differences(plain, marked, where), where.width() * where.height() / 20)
                << name << ", scale " << scale;
            // The mark stays inside: the rim of the area is untouched.
            EXPECT_EQ(differences(plain, marked, where.adjusted(0, 0, 0, 1 - where.height())), 0)
                << name << ", scale " << scale;
            allowed += where;
        }
        int outside = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                outside += plain.pixel(x, y) != marked.pixel(x, y) && !allowed.contains(QPoint(x, y));
            }
        }
        EXPECT_EQ(outside, 0) << "gray cubes, letters, walls and the rest of the board stay, scale " << scale;
    }
}

// On a cube of unknown colour each quarter's mark stands small in the middle of its own quarter, so
// the four stand apart rather than crowd around the "?".
TEST_P(ColourMarks, EachQuarterOfACubeOfUnknownColourHasASmallMarkInItsMiddle) {
    Board board = markedBoard();
    board.pole[3][7].colors = {0, 1, 2, 3, 4};
    for (double scale : {1.0, 1.4, 2.0}) {
        const QImage plain = drawn(board, scale, false, GetParam());
        const QImage marked = drawn(board, scale, true, GetParam());
        for (int column = 0; column < 2; ++column) {
            for (int row = 0; row < 2; ++row) {
                const QRect where = quarter(3, 7, column, row, scale);
                QRect changed;
                QPointF sum;
                int count = 0;
                for (int y = where.top(); y <= where.bottom(); ++y) {
                    for (int x = where.left(); x <= where.right(); ++x) {
                        if (plain.pixel(x, y) != marked.pixel(x, y)) {
                            changed |= QRect(x, y, 1, 1);
                            sum += QPointF(x + 0.5, y + 0.5);
                            ++count;
                        }
                    }
                }
                ASSERT_GT(count, 4) << "quarter " << column << "," << row << ", scale " << scale;
                const QPointF centre = sum / count;
                const QPointF middle = QRectF(where).center();
                EXPECT_LT((centre - middle).manhattanLength(), 1.5 * scale)
                    << "quarter " << column << "," << row << ", scale " << scale;
                EXPECT_LE(changed.width(), 0.6 * where.width())
                    << "quarter " << column << "," << row << ", scale " << scale;
                EXPECT_LE(changed.height(), 0.6 * where.height())
                    << "quarter " << column << "," << row << ", scale " << scale;
            }
        }
    }
}

// Whether each pixel of the cube's inner square was changed by the mark.
std::vector<bool> markShape(QRgb colour, char32_t kind, bool highContrast) {
    Board board = markedBoard();
    board.pole[2][2].kind = kind;
    const QImage plain = drawn(board, 2.0, false, highContrast);
    const QImage marked = drawn(board, 2.0, true, highContrast);
    const QRect where = innerSquare(2, 2, 2.0);
    std::vector<bool> shape;
    int light = 0;
    int dark = 0;
    for (int y = where.top(); y <= where.bottom(); ++y) {
        for (int x = where.left(); x <= where.right(); ++x) {
            shape.push_back(plain.pixel(x, y) != marked.pixel(x, y));
            light += qGray(marked.pixel(x, y)) > 230;
            dark += qGray(marked.pixel(x, y)) < 25;
        }
    }
    EXPECT_EQ(plain.pixel(where.topLeft() + QPoint(3, 3)), colour);
    // White inside a black outline reads on every colour of cube, yellow as well as blue.
    EXPECT_GT(light, 40) << "colour " << qRed(colour) << "," << qGreen(colour) << "," << qBlue(colour);
    EXPECT_GT(dark, 30) << "colour " << qRed(colour) << "," << qGreen(colour) << "," << qBlue(colour);
    return shape;
}

TEST_P(ColourMarks, EachColourHasAShapeOfItsOwn) {
    const std::vector<std::pair<QRgb, char32_t>> colours = {{qRgb(0, 128, 0), kGreenCube},
                                                            {qRgb(0, 0, 255), kBlueCube},
                                                            {qRgb(255, 0, 0), kRedCube},
                                                            {qRgb(255, 255, 0), kYellowCube}};
    std::vector<std::vector<bool>> shapes;
    for (const auto& [colour, kind] : colours) {
        shapes.push_back(markShape(colour, kind, GetParam()));
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            std::size_t apart = 0;
            for (std::size_t p = 0; p < shapes[i].size(); ++p) {
                apart += shapes[i][p] != shapes[j][p];
            }
            EXPECT_GT(apart, shapes[i].size() / 20) << "colours " << i + 1 << " and " << j + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ColourMarks, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& view) {
                             return std::string(view.param ? "HighContrast" : "Ordinary");
                         });

} // namespace
} // namespace kuzbrik::testing
