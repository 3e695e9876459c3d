// The board told in words: where the executor stands and what is around him, what a move changed,
// and the rows.
#include "verify/board_words.h"

#include "case_name.h"
#include "test_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kuzbrik::testing {
namespace {

// The executor on c3 (x 3, y 6): the rows below draw around him.
struct DescribeCase {
    // rows run from the top of the board down, facing is one of 'u', 'r', 'd' or 'l', and letters
    // supplies the letters of letter cubes, so a case with no letter cube leaves it empty.
    const char* name;
    Rows rows;
    char facing;
    const char* expected;
    const char* letters = "";
};

class DescribeBoard : public ::testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeBoard, TellsPlaceFacingAndSides) {
    const DescribeCase& c = GetParam();
    // boardFrom places the executor on the 'A' cell. Column x gives the file a to h and row y
    // counts from the top, so the rank is 9 - y: for example c3 is x 3, y 6.
    EXPECT_EQ(describeBoard(boardFrom(c.rows, c.letters), c.facing), c.expected);
}

// Only occupied sides and edges are told, in the order the faced side, then clockwise. Facing
// right with a cube to the right and a wall above gives right then up, with down and left skipped
// as empty; facing down from a8 gives down, left, up, right, with left and up being the edges of
// the field.
INSTANTIATE_TEST_SUITE_P(
    Boards, DescribeBoard,
    ::testing::Values(
        DescribeCase{
            "NothingAround",
            {"00000000", "00000000", "00000000", "00000000", "00000000", "00A00000", "00000000", "00000000"},
            'u',
            "Кузябрик на клетке c3, смотрит вверх. Вокруг пусто."},
        // The faced side first, then clockwise: right, down, left, up.
        DescribeCase{
            "RedCubeRightWallAbove",
            {"00000000", "00000000", "00000000", "00000000", "00700000", "00A30000", "00000000", "00000000"},
            'r',
            "Кузябрик на клетке c3, смотрит вправо. Справа красный кубик, сверху стена."},
        DescribeCase{
            "EveryKindOfNeighbour",
            {"00000000", "00000000", "00000000", "00000000", "00800000", "09A50000", "00400000", "00000000"},
            'l',
            "Кузябрик на клетке c3, смотрит влево. Слева кубик неизвестного цвета, сверху скрытая "
            "клетка, справа кубик с буквой Ж, снизу жёлтый кубик.",
            "Ж"},
        DescribeCase{
            "CornerShowsTheEdges",
            {"A2000000", "60000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000"},
            'd',
            "Кузябрик на клетке a8, смотрит вниз. Снизу серый кубик, слева край поля, сверху край "
            "поля, справа синий кубик."}),
    CaseName());

// A board as loaded: its start cells stay start cells.
Board loaded(const Rows& rows) {
    // Unlike boardFrom, taskBoard keeps each 'A' as a start cell rather than standing the executor
    // on it.
    return taskBoard(cellsFrom(rows));
}

TEST(DescribeBoard, OneStartCellShowsTheExecutorOnItFacingUp) {
    const Board board = loaded(
        {"00000000", "00000000", "00000000", "00000000", "00000000", "00A00000", "00100000", "00000000"});
    // With a single start cell, the executor is told on it facing up even though 'r' is passed in.
    EXPECT_EQ(describeBoard(board, 'r'), "Кузябрик на клетке c3, смотрит вверх. Снизу зелёный кубик.");
}

// A board, changed by `change`, as a move leaves it.
struct ChangeCase {
    const char* name;
    char facingBefore;
    void (*change)(Board&);
    char facingAfter;
    const char* expected;
};

// The executor on c3 with a red cube above him and a wall two cells further up.
Board aroundC3() {
    // The executor is on c3 (x 3, y 6), the red cube on c4 (y 5) and the wall on c6 (y 3).
    return boardFrom(
        {"00000000", "00000000", "00700000", "00000000", "00300000", "00A00000", "00000000", "00000000"});
}

// x 3 becomes 4: the executor moves from c3 to d3.
void stepRight(Board& board) {
    board.posX += 1;
}
void pushUp(Board& board) {
    // The cube goes from c4 (y 5) to c5 (y 4) and the executor from y 6 to y 5, onto c4.
    board.pole[3][5].kind = kFree;
    board.pole[3][4].kind = kRedCube;
    board.posY -= 1;
}
void nothing(Board&) {}
void jump(Board& board) {
    // x 8, y 8 is h1, far from c3, so this is no single step.
    board.posX = 8;
    board.posY = 8;
}
void fillRow(Board& board) {
    for (int x = 1; x <= kFieldSize; ++x) {
        // Row y 8 is rank 1, two rows below c3, so the change is to many cells while the executor
        // does not move.
        board.pole[x][8].kind = kWall;
    }
}

class DescribeChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(DescribeChange, TellsTheStepOrTheWholeBoard) {
    const ChangeCase& c = GetParam();
    // The move is applied to a copy, so before and after differ only by what change did.
    const Board before = aroundC3();
    Board after = before;
    c.change(after);
    EXPECT_EQ(describeChange(before, c.facingBefore, after, c.facingAfter), c.expected);
}

// A step or a push is told as a short step line, and a turn as the new facing alone; no change
// gives an empty text. A jump or a change to many cells gives the whole board again, and in the
// fillRow case it tells only the cube above, because the walls lie two rows below the executor.
INSTANTIATE_TEST_SUITE_P(
    Moves, DescribeChange,
    ::testing::Values(ChangeCase{"Step", 'u', stepRight, 'r', "Шаг вправо: d3. Впереди пусто."},
                      ChangeCase{"PushTellsWhereTheCubeWent", 'u', pushUp, 'u',
                                 "Шаг вверх: c4. Красный кубик теперь на c5. Впереди красный кубик."},
                      ChangeCase{"Turn", 'u', nothing, 'l', "Смотрит влево. Впереди пусто."},
                      ChangeCase{"NothingChanged", 'u', nothing, 'u', ""},
                      ChangeCase{"JumpGivesTheWholeBoard", 'u', jump, 'u',
                                 "Кузябрик на клетке h1, смотрит вверх. Справа край поля, снизу край поля."},
                      ChangeCase{"ManyCellsGiveTheWholeBoard", 'u', fillRow, 'u',
                                 "Кузябрик на клетке c3, смотрит вверх. Сверху красный кубик."}),
    CaseName());

TEST(DescribeChange, BoardPutBackWithSeveralStartsListsThem) {
    const Rows rows{"A0000000", "00000000", "00000000", "00000000",
                    "00000000", "00000000", "00000000", "0000000A"};
    const Board put = loaded(rows);
    // Going from a board with the executor on it to one with two start cells lists both starts, a8
    // before h1; the same board twice gives an empty text.
    EXPECT_EQ(describeChange(boardFrom(rows), 'r', put, 'u'), "Кузябрик начнёт на одной из клеток: a8, h1.");
    EXPECT_EQ(describeChange(put, 'u', put, 'u'), "");
}

TEST(DescribeStanding, TellsThePlaceAndWhatIsAhead) {
    EXPECT_EQ(describeStanding(aroundC3(), 'u'), "На клетке c3. Впереди красный кубик.");
    // With no start letter in the rows, the executor is expected on h1, and facing down from there
    // the cell ahead is off the field.
    EXPECT_EQ(describeStanding(boardFrom(emptyRows(8, 8)), 'd'), "На клетке h1. Впереди край поля.");
}

TEST(DescribeRows, TellsEveryRowFromTheTop) {
    Board board = loaded(
        {"70000000", "00000000", "00000000", "00000000", "00000000", "00A00000", "00000000", "0000000A"});
    // One string per row, the first one being rank 8.
    const std::vector<std::string> rows = describeRows(board, 'u');
    ASSERT_EQ(rows.size(), 8u);
    // Occupied cells are listed from left to right, free cells are left out, and a row with
    // nothing in it is told as "пусто"; on a loaded board the 'A' cells are told as start places.
    EXPECT_EQ(rows[0], "Ряд 8: a8 стена.");
    EXPECT_EQ(rows[1], "Ряд 7: пусто.");
    EXPECT_EQ(rows[5], "Ряд 3: c3 место старта.");
    EXPECT_EQ(rows[7], "Ряд 1: h1 место старта.");

    // On a boardFrom board the 'A' cell is the executor himself, told with his facing before the
    // cubes to his right.
    board = boardFrom(
        {"70000000", "00000000", "00000000", "00000000", "00000000", "00A31000", "00000000", "00000000"});
    EXPECT_EQ(describeRows(board, 'r')[5],
              "Ряд 3: c3 Кузябрик, смотрит вправо, d3 красный кубик, e3 зелёный кубик.");
}

} // namespace
} // namespace kuzbrik::testing
