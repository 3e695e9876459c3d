// Headless execution of a long program against the least its moves must cost: calling howmany and
// shiftStep directly for the same steps in a plain loop.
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

void BM_HeadlessRun(benchmark::State& state) {
    const long long passes = state.range(0);
    const std::vector<std::string> lines = backAndForth(passes);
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

BENCHMARK(BM_MovesFloor)->Arg(3333334)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessRun)->Arg(3333334)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return kuzbrik::bench::runWithRatios(argc, argv, {{"BM_HeadlessRun/3333334", "BM_MovesFloor/3333334"}});
}
