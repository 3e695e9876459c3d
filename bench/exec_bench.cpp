// Headless execution of a long program against the least its moves must cost: calling howmany and
// shiftStep directly for the same steps in a plain loop. And a hot loop with and without a table full
// of blocks that never run: a statement must cost the same however many blocks the program has (the
// ratio of the two should stay below 1.1).
#include "exec/headless_host.h"
#include "exec/moves.h"
#include "exec/run_program.h"
#include "ratios.h"

#include <string>
#include <vector>

namespace {

using namespace kuzbrik;

// Each pass of the loop executes three statements (two moves and a branching with two direction
// conditions) and makes 14 steps.
constexpr int kStatementsPerPass = 3;

std::vector<std::string> backAndForth(long long passes) {
    return {"программа туда и обратно",
            "начало",
            "для i от 1 до " + std::to_string(passes) + " шаг 1 делать",
            "  вправо 7",
            "  если вправо нельзя и вверх нельзя то",
            "    влево 7",
            "  все",
            "кц",
            "конец"};
}

// The hot loop: each pass evaluates loop-parameter terms, two moves and a branching. With
// `unusedBlocks`, a procedure that is never called holds that many branchings before the main program.
std::vector<std::string> hotLoop(long long passes, int unusedBlocks) {
    std::vector<std::string> lines{"программа горячий цикл"};
    if (unusedBlocks > 0) {
        lines.emplace_back("процедура запас");
        for (int i = 0; i < unusedBlocks; ++i) {
            lines.insert(lines.end(), {"  если кубик красный то", "    вниз 1", "  все"});
        }
        lines.emplace_back("конец процедуры");
    }
    lines.insert(lines.end(),
                 {"начало", "для i от 1 до " + std::to_string(passes) + " шаг 1 делать", "  вправо 8-i+i-1",
                  "  если вправо нельзя и вверх нельзя то", "    влево i-i+7", "  все", "кц", "конец"});
    return lines;
}

// The block table takes 400 blocks; the hot loop uses two of them.
constexpr int kUnusedBlocks = kMaxBlocks - 2;

Board emptyTask() {
    Board board;
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            board.taskPole[x][y].kind = kFree;
            board.taskPole[x][y].letter = "q";
        }
    }
    board.taskPole[1][1].kind = kStart;
    board.startCount = 1;
    return board;
}

void moveStraight(Board& board, char direction, int steps) {
    for (int i = 0; i < steps; ++i) {
        shiftStep(board, direction);
    }
}

void BM_MovesFloor(benchmark::State& state) {
    const long long passes = state.range(0);
    for (auto _ : state) {
        Board board = emptyTask();
        board.taskPole[1][1].kind = kFree;
        board.pole = board.taskPole;
        int possible = 0;
        for (long long pass = 0; pass < passes; ++pass) {
            possible += howmany(board, 'r');
            moveStraight(board, 'r', 7);
            possible += howmany(board, 'r') + howmany(board, 'u');
            possible += howmany(board, 'l');
            moveStraight(board, 'l', 7);
        }
        benchmark::DoNotOptimize(possible);
        benchmark::DoNotOptimize(board.posX);
    }
    state.counters["statements_per_s"] = benchmark::Counter(static_cast<double>(passes * kStatementsPerPass),
                                                            benchmark::Counter::kIsIterationInvariantRate);
}

void runHeadless(benchmark::State& state, const std::vector<std::string>& lines, long long passes) {
    for (auto _ : state) {
        Board board = emptyTask();
        Program program;
        RunState run;
        HeadlessHost host(run, 100 * passes);
        Random random(1);
        runProgram(board, program, run, host, random, lines, RunMode::Normal);
        if (!host.statusText().empty() || host.lineLimitReached() || board.posX != 1) {
            state.SkipWithError("the program did not run to its end");
            return;
        }
    }
    state.counters["statements_per_s"] = benchmark::Counter(static_cast<double>(passes * kStatementsPerPass),
                                                            benchmark::Counter::kIsIterationInvariantRate);
}

void BM_HeadlessRun(benchmark::State& state) {
    runHeadless(state, backAndForth(state.range(0)), state.range(0));
}

void BM_HotLoop(benchmark::State& state) {
    runHeadless(state, hotLoop(state.range(0), 0), state.range(0));
}

void BM_HotLoopWithUnusedBlocks(benchmark::State& state) {
    runHeadless(state, hotLoop(state.range(0), kUnusedBlocks), state.range(0));
}

BENCHMARK(BM_MovesFloor)->Arg(3333334)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessRun)->Arg(3333334)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HotLoop)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HotLoopWithUnusedBlocks)->Arg(300000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return kuzbrik::bench::runWithRatios(argc, argv,
                                         {{"BM_HeadlessRun/3333334", "BM_MovesFloor/3333334"},
                                          {"BM_HotLoopWithUnusedBlocks/300000", "BM_HotLoop/300000"}});
}
