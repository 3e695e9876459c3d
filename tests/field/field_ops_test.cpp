/*
 * Tests the field operations that turn a loaded task into a board to run on. `startupField` fills
 * an empty task. `resetField` copies the task grid `taskPole` back onto the working grid `pole`.
 * `instantiateField` draws one variant from a `Random`. It picks one start cell, one colour for
 * each unknown-colour cube, and one gray cube in each region of hidden cells, and every other
 * hidden cell becomes a wall. A region is hidden cells linked through sides and corners, also
 * through walls. `markRegion` is the flood fill that finds one.
 */
#include "field/field_ops.h"

#include "field/field_file.h"
#include "temp_folder.h"
#include "test_board.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace kuzbrik::testing {
namespace {

using Cell = std::pair<int, int>;

// How often each cell became a gray cube over `runs` instantiations, plus a check of the invariants.
std::map<Cell, int> grayCounts(Board& board, int runs, std::uint64_t seed = 1) {
    // A single generator across runs, so each run draws a new variant and the counts show the
    // spread.
    Random random(seed);
    std::map<Cell, int> counts;
    for (int run = 0; run < runs; ++run) {
        instantiateField(board, random);
        for (int x = 1; x <= kFieldSize; ++x) {
            for (int y = 1; y <= kFieldSize; ++y) {
                const char32_t kind = board.pole[x][y].kind;
                // After instantiation no cell may keep a kind that stands for an open choice or a
                // mark left by the flood fill.
                EXPECT_TRUE(kind != kStart && kind != kHidden && kind != kUnknownColour &&
                            kind != kMarkedHidden && kind != kMarkedWall)
                    << x << "," << y;
                // Every inner cell gets an entry, even with count 0, so a gray cube where none was
                // expected shows up below.
                counts[{x, y}] += kind == kGrayCube ? 1 : 0;
            }
        }
        // The executor always stands on a free cell, the start cell cleared.
        EXPECT_EQ(board.pole[board.posX][board.posY].kind, kFree);
    }
    return counts;
}

TEST(FieldOps, StartupFieldIsAnEmptyBoardWithTheStartTopLeft) {
    Board board;
    // Heading and offset are set to other values first, to show `startupField` resets them.
    board.heading = 'l';
    board.posDX = 5;
    startupField(board);
    EXPECT_EQ(board.startCount, 1);
    EXPECT_EQ(board.heading, 'u');
    EXPECT_EQ(board.posDX, 0);
    EXPECT_EQ(board.taskPole[1][1].kind, kStart);
    EXPECT_EQ(board.pole[1][1].kind, kStart);
    EXPECT_EQ(board.pole[8][8].kind, kFree);
    EXPECT_EQ(board.pole[8][8].letter, "q");
    // The border stays kind 0 on the working grid too.
    EXPECT_EQ(board.pole[0][0].kind, 0u);
}

TEST(FieldOps, ResetRestoresTheTaskButKeepsTheExecutorsPlace) {
    Board board = testing::taskBoard(
        testing::FieldText().set(2, 2, "A00000").set(3, 3, "8q0000").set(4, 4, "9x1221").cells());
    Random random(3);
    instantiateField(board, random);
    // A cube and offset added after instantiation stand in for changes made by a run; reset must
    // undo them.
    board.pole[5][5].kind = kRedCube;
    board.pole[5][5].dx = 7;
    board.posX = 6;
    board.posY = 7;
    board.posDY = 3;
    board.heading = 'r';
    resetField(board);
    EXPECT_EQ(board.pole[2][2].kind, kStart);
    EXPECT_EQ(board.pole[3][3].kind, kHidden);
    EXPECT_EQ(board.pole[4][4].kind, kUnknownColour);
    EXPECT_EQ(board.pole[5][5].kind, kFree);
    EXPECT_EQ(board.pole[5][5].dx, 0);
    EXPECT_EQ(board.posDY, 0);
    EXPECT_EQ(board.heading, 'u');
    // The executor's cell is kept, even though it is no longer the start.
    EXPECT_EQ(board.posX, 6);
    EXPECT_EQ(board.posY, 7);
}

TEST(FieldOps, InstantiationLeavesTheTaskAndTheHeadingAlone) {
    Board board = testing::taskBoard(
        testing::FieldText().set(2, 2, "A00000").set(3, 3, "8q0000").set(4, 4, "9x1221").cells());
    board.heading = 'd';
    // A copy of the task grid, to show that drawing a variant writes only to `pole`.
    const Grid before = board.taskPole;
    Random random(5);
    instantiateField(board, random);
    EXPECT_EQ(board.heading, 'd');
    EXPECT_EQ(board.pole[3][3].kind, kGrayCube);
    for (int x = 0; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y) {
            EXPECT_EQ(board.taskPole[x][y].kind, before[x][y].kind);
        }
    }
    EXPECT_EQ(board.pole[9][9].kind, 0u);
}

TEST(FieldOps, RegionsGetExactlyOneGrayCubeEach) {
    constexpr int kRuns = 3000;
    struct Case {
        const char* what;
        testing::FieldText field;
        std::map<Cell, double> grayShare; // expected share of runs with a gray cube there
        std::vector<Cell> walls;          // always walls
    };
    // In each case, shares sum to 1 per region, and walls joining hidden cells into one region
    // stay walls.
    const Case cases[] = {
        {"lone hidden cell",
         testing::FieldText().set(1, 1, "A00000").set(4, 4, "8q0000"),
         {{{4, 4}, 1.0}},
         {}},
        {"corner-touching hidden cells",
         testing::FieldText().set(1, 1, "A00000").set(4, 4, "8q0000").set(5, 5, "8q0000"),
         {{{4, 4}, 0.5}, {{5, 5}, 0.5}},
         {}},
        {"hidden cells joined by walls",
         testing::FieldText()
             .set(1, 1, "A00000")
             .set(2, 4, "8q0000")
             .set(3, 4, "7q0000")
             .set(4, 5, "7q0000")
             .set(5, 6, "8q0000"),
         {{{2, 4}, 0.5}, {{5, 6}, 0.5}},
         {{3, 4}, {4, 5}}},
        {"hidden cells apart",
         testing::FieldText().set(1, 1, "A00000").set(2, 2, "8q0000").set(4, 2, "8q0000"),
         {{{2, 2}, 1.0}, {{4, 2}, 1.0}},
         {}},
        {"region at the edge and a lone wall",
         testing::FieldText()
             .set(1, 1, "A00000")
             .set(8, 1, "8q0000")
             .set(8, 2, "8q0000")
             .set(7, 1, "8q0000")
             .set(5, 5, "7q0000"),
         {{{8, 1}, 1.0 / 3}, {{8, 2}, 1.0 / 3}, {{7, 1}, 1.0 / 3}},
         {{5, 5}}},
    };
    for (const Case& c : cases) {
        Board board = testing::taskBoard(c.field.cells());
        const std::map<Cell, int> counts = grayCounts(board, kRuns);
        int total = 0;
        for (const auto& [cell, count] : counts) {
            total += count;
            const auto expected = c.grayShare.find(cell);
            const double share = expected == c.grayShare.end() ? 0.0 : expected->second;
            // Allows 5% of the runs either way, 150 of 3000, around the expected count.
            EXPECT_NEAR(count, share * kRuns, 0.05 * kRuns)
                << c.what << " at " << cell.first << "," << cell.second;
        }
        // One gray cube per region in every run: each region has share 1 in total.
        double regions = 0;
        for (const auto& [cell, share] : c.grayShare) {
            regions += share;
        }
        // The total is exact, not approximate: e.g. two separate lone cells give 2 × 3000 = 6000
        // gray cubes.
        EXPECT_EQ(total, static_cast<int>(regions * kRuns + 0.5)) << c.what;
        for (const Cell& wall : c.walls) {
            EXPECT_EQ(board.pole[wall.first][wall.second].kind, kWall) << c.what;
        }
    }
}

TEST(FieldOps, HiddenCellsNotChosenBecomeWalls) {
    Board board = testing::taskBoard(
        testing::FieldText().set(1, 1, "A00000").set(4, 4, "8q0000").set(5, 5, "8q0000").cells());
    Random random(9);
    instantiateField(board, random);
    const char32_t a = board.pole[4][4].kind;
    const char32_t b = board.pole[5][5].kind;
    // Corner-touching cells form one region, so exactly one is gray and the other a wall.
    EXPECT_TRUE((a == kGrayCube && b == kWall) || (a == kWall && b == kGrayCube));
}

// A wall mark read from the task stays on the reset board and is a wall in every variant. Like a wall
// the marking has already passed, it does not join the hidden cell beside it to a region.
TEST(FieldOps, AWallMarkFromTheTaskBecomesAWall) {
    Board board = testing::taskBoard(
        testing::FieldText().set(1, 1, "A00000").set(4, 4, "sq0000").set(5, 5, "8q0000").cells());
    EXPECT_EQ(board.pole[4][4].kind, kMarkedWall);
    Random random(3);
    for (int run = 0; run < 20; ++run) {
        instantiateField(board, random);
        EXPECT_EQ(board.pole[4][4].kind, kWall);
        // The mark does not link (4,4) into a region with (5,5), so the lone hidden cell is gray
        // in every run.
        EXPECT_EQ(board.pole[5][5].kind, kGrayCube);
        // The mark stays in the task grid; only the variant turns it into a wall.
        EXPECT_EQ(board.taskPole[4][4].kind, kMarkedWall);
    }
}

TEST(FieldOps, UnknownColourChoosesAmongListedColoursOnce) {
    constexpr int kRuns = 4000;
    struct Case {
        const char* group;
        std::map<char32_t, double> share;
    };
    // Only the digits 1 to 4 are candidates, each counted once: "9x6464" leaves only 4, and
    // "9x4321" splits four ways.
    const Case cases[] = {
        {"9x3333", {{kRedCube, 1.0}}},
        {"9x1225", {{kGreenCube, 0.5}, {kBlueCube, 0.5}}}, // the repeated 2 counts once, 5 is no candidate
        {"9x6464", {{kYellowCube, 1.0}}},
        {"9x4321", {{kGreenCube, 0.25}, {kBlueCube, 0.25}, {kRedCube, 0.25}, {kYellowCube, 0.25}}},
    };
    for (const Case& c : cases) {
        Board board = testing::taskBoard(testing::FieldText().set(1, 1, "A00000").set(3, 3, c.group).cells());
        Random random(11);
        std::map<char32_t, int> counts;
        for (int run = 0; run < kRuns; ++run) {
            instantiateField(board, random);
            ++counts[board.pole[3][3].kind];
            // The colour is drawn but the letter on the cube is kept.
            ASSERT_EQ(board.pole[3][3].letter, "x");
        }
        for (const auto& [kind, count] : counts) {
            const auto expected = c.share.find(kind);
            // A kind not listed for the case fails at once, since no tolerance could allow it.
            ASSERT_NE(expected, c.share.end()) << c.group << " became " << static_cast<char>(kind);
            EXPECT_NEAR(count, expected->second * kRuns, 0.05 * kRuns) << c.group;
        }
    }
}

TEST(FieldOps, ThreeStartCellsAreEachChosenAboutAThird) {
    constexpr int kRuns = 3000;
    Board board = testing::taskBoard(
        testing::FieldText().set(1, 1, "A00000").set(5, 2, "A00000").set(8, 8, "A00000").cells());
    ASSERT_EQ(board.startCount, 3);
    Random random(2024);
    std::map<Cell, int> counts;
    for (int run = 0; run < kRuns; ++run) {
        instantiateField(board, random);
        ++counts[{board.posX, board.posY}];
        // Every start cell becomes free in every run, not only the chosen one.
        ASSERT_EQ(board.pole[1][1].kind, kFree);
        ASSERT_EQ(board.pole[5][2].kind, kFree);
        ASSERT_EQ(board.pole[8][8].kind, kFree);
    }
    // All three starts must occur over the runs.
    ASSERT_EQ(counts.size(), 3u);
    for (const Cell& start : {Cell{1, 1}, Cell{5, 2}, Cell{8, 8}}) {
        EXPECT_NEAR(counts[start], kRuns / 3, 0.05 * kRuns);
    }
}

TEST(FieldOps, SameSeedGivesTheSameVariant) {
    testing::FieldText field;
    field.set(1, 1, "A00000").set(2, 1, "A00000").set(3, 3, "9x1234").set(5, 5, "8q0000").set(6, 6, "8q0000");
    Board first = testing::taskBoard(field.cells());
    Board second = testing::taskBoard(field.cells());
    Random a(77);
    Random b(77);
    for (int run = 0; run < 20; ++run) {
        instantiateField(first, a);
        instantiateField(second, b);
        // Both boards draw the same sequence from equal seeds, so the chosen start and cells agree
        // run after run.
        EXPECT_EQ(first.posX, second.posX);
        EXPECT_EQ(first.pole[3][3].kind, second.pole[3][3].kind);
        EXPECT_EQ(first.pole[5][5].kind, second.pole[5][5].kind);
    }
}

TEST(FieldOps, MalformedBoardsStillLeaveNoOpenChoices) {
    // Fields that the loaders refuse, built by hand: a '9' naming no colour, and startCount out of step.
    Board board;
    startupField(board);
    board.taskPole[4][4].kind = kUnknownColour;
    // No digit from 1 to 4, so no colour can be chosen and the cube falls back to gray.
    board.taskPole[4][4].colors = {0, 5, 0, 9, 6};
    // The count disagrees with the single start cell, yet the start at (1,1) is still taken.
    board.startCount = 4;
    Random random(1);
    instantiateField(board, random);
    EXPECT_EQ(board.pole[4][4].kind, kGrayCube);
    EXPECT_EQ(board.posX, 1);
    EXPECT_EQ(board.posY, 1);

    // With no start cell left, instantiation keeps the executor where it stands.
    board.taskPole[1][1].kind = kFree;
    board.posX = 3;
    board.posY = 2;
    instantiateField(board, random);
    EXPECT_EQ(board.posX, 3);
    EXPECT_EQ(board.posY, 2);
}

TEST(FieldOps, MarkRegionFollowsCornersAndWallsButNotFreeCells) {
    Board board = testing::taskBoard(testing::FieldText()
                                         .set(1, 1, "8q0000")
                                         .set(2, 2, "7q0000")
                                         .set(3, 2, "8q0000")
                                         .set(5, 2, "8q0000")
                                         .set(8, 8, "7q0000")
                                         .set(8, 1, "A00000")
                                         .cells());
    // A copy, since marking writes into the grid it is given.
    Grid grid = board.pole;
    // From hidden (1,1) the fill crosses wall (2,2) at a corner and reaches hidden (3,2), marking
    // both. Free cells stop it, so (5,2) and the far wall (8,8) stay unmarked.
    markRegion(grid, 1, 1);
    EXPECT_EQ(grid[1][1].kind, kMarkedHidden);
    EXPECT_EQ(grid[2][2].kind, kMarkedWall);
    EXPECT_EQ(grid[3][2].kind, kMarkedHidden);
    EXPECT_EQ(grid[5][2].kind, kHidden);
    EXPECT_EQ(grid[8][8].kind, kWall);
    // The border stops the marking without touching it.
    markRegion(grid, 0, 4);
    markRegion(grid, 9, 9);
    EXPECT_EQ(grid[0][4].kind, 0u);
    EXPECT_EQ(grid[9][9].kind, 0u);
}

} // namespace
} // namespace kuzbrik::testing
