/*
 * Tests the executor's moves on boards drawn as rows of code characters, where the row strings are
 * y from 1, each character is x from 1, "A" marks the executor and 'u' lowers y. howmany's counts
 * are checked, along with executeMove's pushing, refusals and messages and moveExecutor's frames
 * at each speed and under a host that stops after a set frame. shiftStep's single step is also
 * covered, with each effect read from the recording host's events. The last test runs the same
 * move under the headless host.
 */
#include "case_name.h"
#include "exec/headless_host.h"
#include "exec/moves.h"
#include "harness.h"
#include "lang/messages.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// A harness whose run is in progress, for calling the moves directly.
struct MoveFixture {
    // A failed move clears runActive, as the blocked-move test shows.
    explicit MoveFixture(const Rows& rows) : harness(rows) { harness.state.runActive = true; }
    // Each call builds a new RunContext over the same harness parts.
    RunContext context() { return RunContext(harness.board, harness.program, harness.state, harness.host); }
    Harness harness;
};

struct HowmanyCase {
    const char* name;
    Rows rows;
    char direction;
    int expected;
};

class Howmany : public ::testing::TestWithParam<HowmanyCase> {};

TEST_P(Howmany, CountsTheStepsThatPushingAllows) {
    const Board board = boardFrom(GetParam().rows);
    EXPECT_EQ(howmany(board, GetParam().direction), GetParam().expected);
}

// In each direction case the count is the number of free cells between the executor and the first
// wall or edge, with cubes and unknown characters pushed into them: "AB000000" to the right gives
// 6, "A0070000" gives 2.
INSTANTIATE_TEST_SUITE_P(Cases, Howmany,
                         ::testing::Values(HowmanyCase{"OpenRow", emptyRows(1, 1), 'r', 7},
                                           HowmanyCase{"AtTheEdge", emptyRows(1, 1), 'u', 0},
                                           HowmanyCase{"CubesWithFreeCellsBetween",
                                                       {"00000000", "00060000", "00000000", "00010000",
                                                        "000A0000", "00000000", "00000000", "00000000"},
                                                       'u',
                                                       2},
                                           HowmanyCase{"CubeAgainstAWall",
                                                       {"A1700000", "00000000", "00000000", "00000000",
                                                        "00000000", "00000000", "00000000", "00000000"},
                                                       'r',
                                                       0},
                                           HowmanyCase{"CubesUpToTheEdge",
                                                       {"00000A12", "00000000", "00000000", "00000000",
                                                        "00000000", "00000000", "00000000", "00000000"},
                                                       'r',
                                                       0},
                                           HowmanyCase{"WallStopsTheCount",
                                                       {"A0070000", "00000000", "00000000", "00000000",
                                                        "00000000", "00000000", "00000000", "00000000"},
                                                       'r',
                                                       2},
                                           HowmanyCase{"UnknownCharacterIsPushed",
                                                       {"AB000000", "00000000", "00000000", "00000000",
                                                        "00000000", "00000000", "00000000", "00000000"},
                                                       'r',
                                                       6},
                                           HowmanyCase{"NoDirection", emptyRows(4, 4), 'x', 0}),
                         CaseName());

// The executor at (4,5) has "6" at (4,4), a free cell, "1" at (4,2) and a free cell at the top, so
// two steps up are possible.
const Rows kTwoCubesAbove{"00000000", "00010000", "00000000", "00060000",
                          "000A0000", "00000000", "00000000", "00000000"};

TEST(ExecuteMove, PushesTheRowAheadIntoTheNearestFreeCell) {
    MoveFixture f(kTwoCubesAbove);
    RunContext run = f.context();
    // The first step pushes "6" into (4,3), the second pushes it and "1" up together, filling
    // (4,1); the executor's cell (4,3) reads free.
    executeMove(run, 'u', 2);
    EXPECT_EQ(f.harness.board.posX, 4);
    EXPECT_EQ(f.harness.board.posY, 3);
    EXPECT_EQ(f.harness.board.pole[4][1].kind, kGreenCube);
    EXPECT_EQ(f.harness.board.pole[4][2].kind, kGrayCube);
    EXPECT_EQ(f.harness.board.pole[4][3].kind, kFree);
    EXPECT_TRUE(f.harness.state.runActive);
    // Offsets back at 0 show that no part of a step is left drawn.
    EXPECT_EQ(f.harness.board.posDX, 0);
    EXPECT_EQ(f.harness.board.posDY, 0);
    EXPECT_EQ(f.harness.board.pole[4][2].dy, 0);
}

TEST(ExecuteMove, BlockedMoveGoesAsFarAsItCanThenEndsTheRun) {
    MoveFixture f(kTwoCubesAbove);
    RunContext run = f.context();
    // A third step finds no free cell, so the executor stops at (4,3) after two steps, the run
    // ends and the message names the count asked for.
    executeMove(run, 'u', 3);
    EXPECT_EQ(f.harness.board.posY, 3);
    EXPECT_EQ(f.harness.board.pole[4][1].kind, kGreenCube);
    EXPECT_FALSE(f.harness.state.runActive);
    EXPECT_EQ(f.harness.host.statusText(), "Не могу выполнить команду \"ВВЕРХ 3\"");
    EXPECT_EQ(f.harness.host.statusColour(), StatusColour::Red);
}

struct BlockedCase {
    char direction;
    int count;
    const char* message;
};

// Gives names such as "up 1" for the parameterised cases.
std::string caseName(const BlockedCase& c) {
    const char* const way = c.direction == 'u'   ? "up"
                            : c.direction == 'd' ? "down"
                            : c.direction == 'l' ? "left"
                                                 : "right";
    return way + (" " + std::to_string(c.count));
}

class BlockedMessage : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(BlockedMessage, NamesTheDirectionAndTheCountValue) {
    MoveFixture f(emptyRows(1, 1));
    RunContext run = f.context();
    executeMove(run, GetParam().direction, GetParam().count);
    EXPECT_EQ(f.harness.host.statusText(), GetParam().message);
    EXPECT_EQ(f.harness.board.heading, GetParam().direction) << "a refused move still turns";
}

// From (1,1), up and left allow no step at all, while down 8 and right 9 ask for more than the 7
// steps the field allows; the message names the direction in capitals and the count as given.
INSTANTIATE_TEST_SUITE_P(Cases, BlockedMessage,
                         ::testing::Values(BlockedCase{'u', 1, "Не могу выполнить команду \"ВВЕРХ 1\""},
                                           BlockedCase{'l', 12, "Не могу выполнить команду \"ВЛЕВО 12\""},
                                           BlockedCase{'d', 8, "Не могу выполнить команду \"ВНИЗ 8\""},
                                           BlockedCase{'r', 9, "Не могу выполнить команду \"ВПРАВО 9\""}),
                         CaseName());

TEST(ExecuteMove, ZeroOrNegativeCountOnlyTurnsAndRedrawsOnce) {
    // A negative count takes the same path as zero, not a move the other way.
    for (int count : {0, -2}) {
        MoveFixture f(emptyRows(4, 4));
        RunContext run = f.context();
        executeMove(run, 'd', count);
        EXPECT_EQ(f.harness.board.heading, 'd');
        EXPECT_EQ(f.harness.board.posY, 4);
        EXPECT_EQ(f.harness.host.eventsOf("draw"), std::vector<std::string>{"d"});
        EXPECT_TRUE(f.harness.host.eventsOf("frame").empty());
        EXPECT_TRUE(f.harness.state.runActive);
    }
}

struct SpeedCase {
    int moveSpeed;
    std::vector<std::string> frames;
};

std::string caseName(const SpeedCase& c) {
    return "speed " + std::to_string(c.moveSpeed);
}

// Frame k of one step right is drawn at offset k*speed, so speed 4 gives "r 4 0" up to "r 32 0".
std::vector<std::string> framesRight(int speed, int count) {
    std::vector<std::string> frames;
    for (int k = 1; k <= count; ++k) {
        frames.push_back("r " + std::to_string(k * speed) + " 0");
    }
    return frames;
}

class MoveFrames : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(MoveFrames, OneStepIsDrawnIn35DivSpeedFrames) {
    MoveFixture f(emptyRows(1, 1));
    f.harness.state.moveSpeed = GetParam().moveSpeed;
    RunContext run = f.context();
    moveExecutor(run, 'r', 1);
    EXPECT_EQ(f.harness.host.eventsOf("frame"), GetParam().frames);
    EXPECT_EQ(f.harness.host.eventsOf("draw"), std::vector<std::string>{"r"});
    // One pause before the move and one before every frame.
    EXPECT_EQ(f.harness.host.eventsOf("pause").size(), GetParam().frames.size() + 1);
    EXPECT_EQ(f.harness.board.posX, 2);
}

// Frames per step are 35 divided by the speed, rounded down: 2 gives 17, 7 gives 5, 36 gives none;
// a speed of 0 or below also draws no frames, yet the step is still made.
INSTANTIATE_TEST_SUITE_P(Speeds, MoveFrames,
                         ::testing::Values(SpeedCase{1, framesRight(1, 35)}, SpeedCase{2, framesRight(2, 17)},
                                           SpeedCase{4, framesRight(4, 8)}, SpeedCase{7, framesRight(7, 5)},
                                           SpeedCase{35, framesRight(35, 1)}, SpeedCase{36, {}},
                                           SpeedCase{0, {}}, SpeedCase{-3, {}}),
                         CaseName());

TEST(MoveExecutor, FramesCarryTheRowAheadAlong) {
    MoveFixture f(
        {"A1200000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000"});
    f.harness.host.stopAfterFrame = 1; // look at the board as the first frame left it
    RunContext run = f.context();
    moveExecutor(run, 'r', 1);
    // After one frame the executor and both cubes ahead carry the same offset of 4, as in the
    // first frame of framesRight(4, ...).
    EXPECT_EQ(f.harness.board.posDX, 4);
    EXPECT_EQ(f.harness.board.pole[2][1].dx, 4);
    EXPECT_EQ(f.harness.board.pole[3][1].dx, 4);
    EXPECT_EQ(f.harness.board.pole[4][1].dx, 0) << "the free cell ahead is not part of the row";
}

TEST(MoveExecutor, StopAfterTheThirdFrameLeavesTheStepDrawnPartWay) {
    MoveFixture f(
        {"A1000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000"});
    f.harness.host.stopAfterFrame = 3;
    RunContext run = f.context();
    executeMove(run, 'r', 2);
    EXPECT_EQ(f.harness.host.framesDrawn, 3);
    EXPECT_EQ(f.harness.board.posX, 1);
    // Three frames of 4 give the offset 12; posX and the cube at x=2 stay put, since a step is
    // only committed once its last frame is drawn.
    EXPECT_EQ(f.harness.board.posDX, 12);
    EXPECT_EQ(f.harness.board.pole[2][1].dx, 12);
    EXPECT_EQ(f.harness.board.pole[2][1].kind, kGreenCube);
    EXPECT_EQ(f.harness.host.statusText(), "");
    EXPECT_TRUE(f.harness.host.eventsOf("draw").empty()) << "nothing is drawn after the stop";
}

TEST(MoveExecutor, StopDuringTheLastFrameStillCommitsTheStep) {
    MoveFixture f(emptyRows(1, 1));
    // With 8 frames a step, a stop after frame 8 falls on the last frame of the first step, which
    // still lands at x=2; the other two steps never start.
    f.harness.host.stopAfterFrame = 8;
    RunContext run = f.context();
    executeMove(run, 'r', 3);
    EXPECT_EQ(f.harness.board.posX, 2);
    EXPECT_EQ(f.harness.host.framesDrawn, 8);
    EXPECT_EQ(f.harness.host.statusText(), "") << "a stopped move shows no message";
}

TEST(ShiftStep, PushedCubesKeepTheirLetterAndColours) {
    Board board = boardFrom(
        {"A5900000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000"});
    board.pole[2][1].letter = "Ж";
    board.pole[3][1].colors = {0, 1, 2, 2, 5};
    // A letter on the executor's own cell shows whether that cell moves along with it.
    board.pole[1][1].letter = "под исполнителем";
    shiftStep(board, 'r');
    // After one step the executor is at x=2, the "5" and "9" cubes at x=3 and x=4, and x=1 is
    // free; rowOf shows the executor's cell as "0".
    EXPECT_EQ(rowOf(board, 1), "00590000");
    EXPECT_EQ(board.pole[3][1].letter, "Ж");
    EXPECT_EQ(board.pole[4][1].colors, (std::array<int, 5>{0, 1, 2, 2, 5}));
    EXPECT_EQ(board.pole[2][1].letter, "под исполнителем") << "the executor stands on a copy of its cell";
    EXPECT_EQ(board.posX, 2);
}

TEST(ShiftStep, DoesNothingWhenNoStepIsPossible) {
    Board board = boardFrom(
        {"A1170000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000"});
    // The cubes at x=2 and x=3 stand against the wall "7" at x=4, so no cell is free to push into.
    shiftStep(board, 'r');
    EXPECT_EQ(rowOf(board, 1), "01170000");
    EXPECT_EQ(board.posX, 1);
}

TEST(MoveExecutor, HeadlessMoveEndsWhereTheAnimatedOneEnds) {
    // The executor at (2,2) pushes "1", "2" and "3" three cells right, up to the edge, and ends at
    // x=5.
    const Rows rows{"00000000", "0A123000", "00000000", "00000000",
                    "00000000", "00000000", "00000000", "00000000"};
    MoveFixture animated(rows);
    RunContext animatedRun = animated.context();
    executeMove(animatedRun, 'r', 3);

    Board board = boardFrom(rows);
    RunState state;
    state.runActive = true;
    HeadlessHost headless(state, kDefaultLineLimit);
    Program program;
    RunContext headlessRun(board, program, state, headless);
    executeMove(headlessRun, 'r', 3);

    // Both boards must agree on every row, and no cell may keep an offset once the animated steps
    // are done.
    for (int y = 1; y <= kFieldSize; ++y) {
        EXPECT_EQ(rowOf(board, y), rowOf(animated.harness.board, y));
        for (int x = 1; x <= kFieldSize; ++x) {
            EXPECT_EQ(board.pole[x][y].dx, 0);
            EXPECT_EQ(animated.harness.board.pole[x][y].dx, 0);
        }
    }
    EXPECT_EQ(board.posX, animated.harness.board.posX);
}

} // namespace
} // namespace kuzbrik::testing
