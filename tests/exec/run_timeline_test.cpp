#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "exec/run_timeline.h"
#include "field/field_ops.h"
#include "random_board.h"
#include "random_program.h"
#include "test_board.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// One run of lines on a board's fresh variant made by a seeded chooser, recorded or cut off.
struct TimedRun {
    Board board;
    Program program;
    RunState state;
    HeadlessHost host;
    RunOutcome outcome;

    TimedRun(const Board& task, const std::vector<std::string>& lines, std::uint32_t seed, long long limit,
             RunTimeline* timeline = nullptr, bool repeatPasses = false)
        : board(task), host(state, limit) {
        state.timeline = timeline;
        state.countRepeatPasses = repeatPasses;
        Random random(seed);
        outcome = runProgram(board, program, state, host, random, lines, RunMode::Normal);
    }
};

// What a frame must equal: the board, the executor and the loop trace of a run stopped there.
void expectFrameMatches(const TimelineFrame& frame, const std::vector<std::string>& trace,
                        const TimedRun& cut, const std::string& where) {
    std::array<CellContent, kBoardCells> cells;
    readBoardCells(cut.board, cells);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        ASSERT_EQ(frame.cells[i], cells[i]) << where << ", cell " << i;
    }
    ASSERT_EQ(frame.executor, (Place{cut.board.posX, cut.board.posY})) << where;
    ASSERT_EQ(frame.heading, cut.board.heading) << where;
    ASSERT_EQ(frame.traceCount, cut.host.loopTraceTotal()) << where;
    const std::vector<std::string> all = cut.host.loopTrace();
    const std::vector<std::string> last(
        all.end() - static_cast<std::ptrdiff_t>(std::min(all.size(), trace.size())), all.end());
    ASSERT_EQ(trace, last) << where;
}

// Every position of random programs on random boards equals the same variant run with a limit of
// that many steps: the state the timeline replays is the state the executor had.
TEST(RunTimeline, EveryPositionEqualsTheRunStoppedThere) {
    int checked = 0;
    for (std::uint32_t seed = 0; seed < 120; ++seed) {
        RandomProgram generator(seed);
        const std::vector<std::string> lines = generator.generate(0.0);
        Random boards(seed);
        const Board task = randomTaskBoard(boards);
        RunTimeline timeline;
        const TimedRun whole(task, lines, seed, 400, &timeline);
        if (whole.outcome.end != RunEnd::Finished) {
            continue;
        }
        ASSERT_TRUE(timeline.ended());
        const TimelineFrame last = timeline.frameAt(timeline.lastPosition());
        expectFrameMatches(last, timeline.traceAt(last.position, 5), whole,
                           "seed " + std::to_string(seed) + " end");
        for (long long k = 0; k < timeline.lastPosition(); ++k) {
            const TimedRun cut(task, lines, seed, k);
            const std::string where = "seed " + std::to_string(seed) + ", position " + std::to_string(k);
            expectFrameMatches(timeline.frameAt(k), timeline.traceAt(k, 5), cut, where);
            ++checked;
        }
    }
    EXPECT_GT(checked, 2000);
}

// A long run crosses many chunks; positions on both sides of each boundary replay exactly, and the
// step records read one by one reach the same states as the frames.
TEST(RunTimeline, ChunkBoundariesAndStepRecordsAgree) {
    const std::vector<std::string> lines{"начало",
                                         "повторить 3000 раз",
                                         "вправо 2",
                                         "влево 2",
                                         "для i от 1 до 2 шаг 1 делать",
                                         "вверх 1",
                                         "вниз 1",
                                         "кц",
                                         "кц",
                                         "конец"};
    const Board task = boardFrom(emptyRows(3, 4));
    RunTimeline timeline;
    const TimedRun whole(task, lines, 1, kDefaultLineLimit, &timeline, true);
    ASSERT_GT(timeline.lastPosition(), 3 * RunTimeline::kChunkPositions);
    for (long long k : {0LL, 4095LL, 4096LL, 4097LL, 8191LL, 8192LL, 12000LL}) {
        const TimedRun cut(task, lines, 1, k, nullptr, true);
        expectFrameMatches(timeline.frameAt(k), timeline.traceAt(k, 3), cut, "position " + std::to_string(k));
    }
    TimelineFrame walked = timeline.frameAt(0);
    long long visited = 0;
    timeline.forEachStep(0, timeline.lastPosition(), [&](const TimelineStep& step) {
        ASSERT_EQ(step.position, visited++);
        for (const CellChange& change : step.changed) {
            walked.cells[static_cast<std::size_t>((change.place.y - 1) * 8 + change.place.x - 1)] =
                change.content;
        }
        walked.traceCount += static_cast<long long>(step.traceAdded.size());
        // Every position rebuilt from its chunk's snapshot equals the state reached record by record
        // from the very first one.
        const TimelineFrame frame = timeline.frameAt(step.position);
        ASSERT_EQ(walked.cells, frame.cells) << step.position;
        ASSERT_EQ(step.executor, frame.executor) << step.position;
        ASSERT_EQ(step.heading, frame.heading) << step.position;
        ASSERT_EQ(step.line, frame.line) << step.position;
        ASSERT_EQ(walked.traceCount, frame.traceCount) << step.position;
        ASSERT_EQ(step.end, frame.end) << step.position;
    });
    EXPECT_EQ(visited, timeline.lastPosition() + 1);
}

// The line of each position is the line of the step about to run; the end keeps the last line.
TEST(RunTimeline, PositionsCarryTheLineAboutToRun) {
    const std::vector<std::string> lines{"начало", "повторить 2 раз", "вправо 1", "кц", "вниз 1", "конец"};
    RunTimeline timeline;
    const TimedRun run(boardFrom(emptyRows(1, 1)), lines, 1, kDefaultLineLimit, &timeline);
    std::vector<int> seen;
    for (long long k = 0; k <= timeline.lastPosition(); ++k) {
        seen.push_back(timeline.frameAt(k).line);
    }
    // Listing lines: 0 is "начало"... the run listing puts a program line first.
    const int repeat = run.program.programStartLine + 1;
    EXPECT_EQ(seen,
              (std::vector<int>{repeat, repeat, repeat + 1, repeat, repeat + 1, repeat + 3, repeat + 4}));
    EXPECT_TRUE(timeline.frameAt(timeline.lastPosition()).end);
    EXPECT_FALSE(timeline.frameAt(0).end);
}

// The trail marks every cell stood on and the direction each was left in.
TEST(RunTimeline, TrailMarksTheCellsWalkedWithTheirDirections) {
    RunTimeline timeline;
    TimedRun run(boardFrom(emptyRows(1, 8)), {"начало", "вправо 2", "вверх 1", "конец"}, 1, kDefaultLineLimit,
                 &timeline);
    const TimelineFrame end = timeline.frameAt(timeline.lastPosition());
    EXPECT_EQ(end.cell(1, 8).kind, kFree);
    const auto trail = [&end](int x, int y) {
        return end.trail[static_cast<std::size_t>((y - 1) * 8 + x - 1)];
    };
    EXPECT_EQ(trail(1, 8), kTrailVisited | kTrailRight);
    EXPECT_EQ(trail(2, 8), kTrailVisited | kTrailRight);
    EXPECT_EQ(trail(3, 8), kTrailVisited | kTrailUp);
    EXPECT_EQ(trail(3, 7), kTrailVisited);
    EXPECT_EQ(trail(4, 8), 0);
    const TimelineFrame afterFirstMove = timeline.frameAt(1);
    EXPECT_EQ(afterFirstMove.trail[static_cast<std::size_t>(7 * 8 + 2)], kTrailVisited) << "c8, not yet left";
    EXPECT_EQ(afterFirstMove.trail[static_cast<std::size_t>(6 * 8 + 2)], 0) << "c7, not yet walked";
}

// «Циклы:» counts the passes of «повторить» only when asked to.
TEST(RunTimeline, RepeatPassesAreCountedInTheLoopTraceWhenAsked) {
    const std::vector<std::string> lines{"начало", "повторить 3 раз", "кц", "конец"};
    const Board task = boardFrom(emptyRows(1, 1));
    const TimedRun counted(task, lines, 1, kDefaultLineLimit, nullptr, true);
    EXPECT_EQ(counted.host.loopTrace(),
              (std::vector<std::string>{"повторить 1 из 3", "повторить 2 из 3", "повторить 3 из 3"}));
    const TimedRun plain(task, lines, 1, kDefaultLineLimit);
    EXPECT_TRUE(plain.host.loopTrace().empty());
}

// A failed run's last position is the board as the failure left it, the failing line selected.
TEST(RunTimeline, AFailedRunEndsOnTheFailure) {
    RunTimeline timeline;
    const TimedRun run(boardFrom(emptyRows(1, 1)), {"начало", "вправо 2", "вверх 1", "конец"}, 1,
                       kDefaultLineLimit, &timeline);
    ASSERT_NE(run.host.statusText(), "");
    const TimelineFrame end = timeline.frameAt(timeline.lastPosition());
    EXPECT_TRUE(end.end);
    EXPECT_EQ(end.executor, (Place{3, 1}));
    EXPECT_EQ(end.line, run.state.currentLine);
}

// An endless run keeps only the latest chunks; what is kept still replays exactly, and a million
// steps fit in 16 MB.
TEST(RunTimeline, MemoryStaysBounded) {
    const std::vector<std::string> lines{"начало", "пока вверх можно повторять", "вправо 1", "влево 1", "кц",
                                         "конец"};
    const Board task = boardFrom(emptyRows(1, 8));
    RunTimeline bounded(2);
    const TimedRun endless(task, lines, 1, 50000, &bounded);
    EXPECT_GT(bounded.firstPosition(), 0);
    EXPECT_LE(bounded.lastPosition() - bounded.firstPosition() + 1, 2 * RunTimeline::kChunkPositions);
    const long long k = bounded.firstPosition() + 10;
    const TimedRun cut(task, lines, 1, k);
    expectFrameMatches(bounded.frameAt(k), bounded.traceAt(k, 1), cut, "a kept position");

    RunTimeline million;
    const TimedRun longRun(task, lines, 1, 1000000, &million);
    EXPECT_EQ(million.lastPosition(), 1000000);
    EXPECT_LT(million.memoryBytes(), 16u << 20);
}

TEST(RunTimeline, AnEmptyProgramHasOnlyItsEnd) {
    RunTimeline timeline;
    const TimedRun run(boardFrom(emptyRows(2, 2)), {"начало", "конец"}, 1, kDefaultLineLimit, &timeline);
    EXPECT_EQ(timeline.firstPosition(), 0);
    EXPECT_EQ(timeline.lastPosition(), 0);
    EXPECT_TRUE(timeline.frameAt(0).end);
    EXPECT_EQ(timeline.frameAt(0).executor, (Place{2, 2}));
}

} // namespace
} // namespace kuzbrik::testing
