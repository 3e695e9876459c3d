// The timeline of a run is measured here too: recording against the same run without it, its memory,
// and a jump to any step as a part of a frame.
// Headless execution of a long program against the least its moves must cost: calling howmany and
// shiftStep directly for the same steps in a plain loop. And a hot loop with and without a table full
// of blocks that never run: a statement must cost the same however many blocks the program has (the
// ratio of the two should stay below 1.1).
#include "exec/headless_host.h"
#include "exec/moves.h"
#include "exec/run_program.h"
#include "exec/run_timeline.h"
#include "ratios.h"

#include <random>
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

// One run of the lines to their end, its steps recorded when a timeline is given.
void runOnce(benchmark::State& state, const std::vector<std::string>& lines, long long passes,
             RunTimeline* timeline) {
    Board board = emptyTask();
    Program program;
    RunState run;
    run.timeline = timeline;
    HeadlessHost host(run, 100 * passes);
    Random random(1);
    runProgram(board, program, run, host, random, lines, RunMode::Normal);
    if (!host.statusText().empty() || host.lineLimitReached() || board.posX != 1) {
        state.SkipWithError("the program did not run to its end");
    }
}

void runHeadless(benchmark::State& state, const std::vector<std::string>& lines, long long passes) {
    for (auto _ : state) {
        runOnce(state, lines, passes, nullptr);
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

// The four kinds of loop, each pass making the moves of BM_MovesFloor: «для» (one loop trace entry a
// pass), «повторить» (its passes counted in the loop trace, as the window may ask), «пока» (stopped
// by the line limit, as "Стоп" would) and a «повторить» that calls a procedure holding the moves.
const std::vector<std::string> kPassBody{"  вправо 7", "  если вправо нельзя и вверх нельзя то",
                                         "    влево 7", "  все"};

std::vector<std::string> loopOf(const std::string& header, std::vector<std::string> before = {}) {
    std::vector<std::string> lines{"программа цикл"};
    lines.insert(lines.end(), before.begin(), before.end());
    lines.insert(lines.end(), {"начало", header});
    if (before.empty()) {
        lines.insert(lines.end(), kPassBody.begin(), kPassBody.end());
    } else {
        lines.emplace_back("  исполнить ходы");
    }
    lines.insert(lines.end(), {"кц", "конец"});
    return lines;
}

std::vector<std::string> procedureOfMoves() {
    std::vector<std::string> lines{"процедура ходы"};
    lines.insert(lines.end(), kPassBody.begin(), kPassBody.end());
    lines.emplace_back("конец процедуры");
    return lines;
}

// A run of `lines` that must end either at its end or, with `limit`, at the line limit.
void runLoop(benchmark::State& state, const std::vector<std::string>& lines, long long limit) {
    for (auto _ : state) {
        Board board = emptyTask();
        Program program;
        RunState run;
        run.countRepeatPasses = true;
        HeadlessHost host(run, limit > 0 ? limit : 100 * state.range(0));
        Random random(1);
        runProgram(board, program, run, host, random, lines, RunMode::Normal);
        if (host.lineLimitReached() != (limit > 0) || board.posX != 1) {
            state.SkipWithError("the loop did not end as it should");
        }
        benchmark::DoNotOptimize(host.loopTraceTotal());
    }
    state.counters["passes_per_s"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                        benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LoopFor(benchmark::State& state) {
    runLoop(state, loopOf("для i от 1 до " + std::to_string(state.range(0)) + " шаг 1 делать"), 0);
}

void BM_LoopRepeat(benchmark::State& state) {
    runLoop(state, loopOf("повторить " + std::to_string(state.range(0)) + " раз"), 0);
}

// The loop statement is a step, then each pass four: the pass, two moves and the branching.
void BM_LoopWhile(benchmark::State& state) {
    runLoop(state, loopOf("пока вправо можно повторять"), 4 * state.range(0) + 1);
}

void BM_LoopCallingProcedure(benchmark::State& state) {
    runLoop(state, loopOf("повторить " + std::to_string(state.range(0)) + " раз", procedureOfMoves()), 0);
}

// The timeline: a run recording every step against the same run without it (a million steps: each
// pass is four, the pass, two moves and a branching), and a jump to any step of it.
void BM_Run(benchmark::State& state) {
    for (auto _ : state) {
        runOnce(state, backAndForth(state.range(0)), state.range(0), nullptr);
    }
}

void BM_RunRecorded(benchmark::State& state) {
    RunTimeline timeline;
    for (auto _ : state) {
        runOnce(state, backAndForth(state.range(0)), state.range(0), &timeline);
    }
    state.counters["steps"] = static_cast<double>(timeline.lastPosition());
    state.counters["timeline_MB"] = static_cast<double>(timeline.memoryBytes()) / (1 << 20);
}

// A jump shows the board, the line and the last entries of the loop trace of a position.
void BM_JumpToAnyStep(benchmark::State& state) {
    RunTimeline timeline;
    runOnce(state, backAndForth(state.range(0)), state.range(0), &timeline);
    std::mt19937_64 random(7);
    std::uniform_int_distribution<long long> position(0, timeline.lastPosition());
    for (auto _ : state) {
        const long long at = position(random);
        benchmark::DoNotOptimize(timeline.frameAt(at));
        benchmark::DoNotOptimize(timeline.traceAt(at, 200));
    }
}

constexpr long long kPassesOfAMillionSteps = 250000;

BENCHMARK(BM_Run)->Arg(kPassesOfAMillionSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunRecorded)->Arg(kPassesOfAMillionSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JumpToAnyStep)->Arg(kPassesOfAMillionSteps)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_MovesFloor)->Arg(3333334)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessRun)->Arg(3333334)->Unit(benchmark::kMillisecond);
constexpr long long kLoopPasses = 300000;
BENCHMARK(BM_MovesFloor)->Arg(kLoopPasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopFor)->Arg(kLoopPasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopRepeat)->Arg(kLoopPasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopWhile)->Arg(kLoopPasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopCallingProcedure)->Arg(kLoopPasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HotLoop)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HotLoopWithUnusedBlocks)->Arg(300000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return kuzbrik::bench::runWithRatios(argc, argv,
                                         {{"BM_HeadlessRun/3333334", "BM_MovesFloor/3333334"},
                                          {"BM_LoopFor/300000", "BM_MovesFloor/300000"},
                                          {"BM_LoopRepeat/300000", "BM_MovesFloor/300000"},
                                          {"BM_LoopWhile/300000", "BM_MovesFloor/300000"},
                                          {"BM_LoopCallingProcedure/300000", "BM_MovesFloor/300000"},
                                          {"BM_HotLoopWithUnusedBlocks/300000", "BM_HotLoop/300000"},
                                          {"BM_RunRecorded/250000", "BM_Run/250000"}},
                                         {"BM_JumpToAnyStep/250000"});
}
