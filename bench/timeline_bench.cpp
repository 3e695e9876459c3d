// The timeline of a run: a headless run recording every step against the same run without it, the
// memory a run of a million steps keeps, and jumping to any step of it as a part of a 60 Hz frame.
#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "exec/run_timeline.h"
#include "ratios.h"

#include <random>
#include <string>
#include <vector>

namespace {

using namespace kuzbrik;

// Every pass is four steps: the pass, two moves and a branching; a million steps is 250,000 passes.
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

void runOnce(benchmark::State& state, long long passes, RunTimeline* timeline) {
    Board board = emptyTask();
    Program program;
    RunState run;
    run.timeline = timeline;
    HeadlessHost host(run, 100 * passes);
    Random random(1);
    runProgram(board, program, run, host, random, backAndForth(passes), RunMode::Normal);
    if (!host.statusText().empty() || host.lineLimitReached() || board.posX != 1) {
        state.SkipWithError("the program did not run to its end");
    }
}

void BM_Run(benchmark::State& state) {
    for (auto _ : state) {
        runOnce(state, state.range(0), nullptr);
    }
}

void BM_RunRecorded(benchmark::State& state) {
    RunTimeline timeline;
    for (auto _ : state) {
        runOnce(state, state.range(0), &timeline);
    }
    state.counters["steps"] = static_cast<double>(timeline.lastPosition());
    state.counters["timeline_MB"] = static_cast<double>(timeline.memoryBytes()) / (1 << 20);
}

// A jump shows the board, the line and the last entries of the loop trace of a position.
void BM_JumpToAnyStep(benchmark::State& state) {
    RunTimeline timeline;
    runOnce(state, state.range(0), &timeline);
    std::mt19937_64 random(7);
    std::uniform_int_distribution<long long> position(0, timeline.lastPosition());
    for (auto _ : state) {
        const long long at = position(random);
        benchmark::DoNotOptimize(timeline.frameAt(at));
        benchmark::DoNotOptimize(timeline.traceAt(at, 200));
    }
}

constexpr long long kMillionSteps = 250000;

BENCHMARK(BM_Run)->Arg(kMillionSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunRecorded)->Arg(kMillionSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JumpToAnyStep)->Arg(kMillionSteps)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return kuzbrik::bench::runWithRatios(argc, argv, {{"BM_RunRecorded/250000", "BM_Run/250000"}},
                                         {"BM_JumpToAnyStep/250000"});
}
