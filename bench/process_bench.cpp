// Whole processes, as a teacher's script starts them: kuzbrik-cli check and run on a bundled task and its
// solution, against a C program that only reads the same files. Each child is timed by the kernel
// (user + system CPU from wait4) and by the clock (wall), and its peak resident memory is kept; the
// small C program child_usage starts each one and reports these figures. A kernel that samples CPU
// time at clock ticks gives each short child whole ticks; the mean over many runs is still fair.
// --cli=PATH measures another kuzbrik-cli build against the same floor.
#include "child_usage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string kSourceDir = KUZBRIK_SOURCE_DIR;
const std::string kBoard = kSourceDir + "/data/usl/Дорожка.kzb";
const std::string kProgram = kSourceDir + "/tests/solutions/Дорожка.prg";
std::string cliPath = KUZBRIK_CLI;

using kuzbrik::bench::ChildUsage;
using kuzbrik::bench::runChild;

struct Totals {
    double cpu = 0;
    double wall = 0;
    double maxRssMb = 0;
    long long runs = 0;
};
std::map<std::string, Totals> totals;

// The benchmark's time is the children's CPU time; the wall time and the peak memory are counters.
void measure(benchmark::State& state, const std::string& label, const std::vector<std::string>& command) {
    Totals& sum = totals[label];
    for (auto _ : state) {
        const ChildUsage usage = runChild(command);
        if (!usage.ok) {
            state.SkipWithError(("failed: " + command.front()).c_str());
            return;
        }
        state.SetIterationTime(usage.cpuSeconds);
        sum.cpu += usage.cpuSeconds;
        sum.wall += usage.wallSeconds;
        sum.maxRssMb = std::max(sum.maxRssMb, usage.maxRssMb);
        ++sum.runs;
    }
    state.counters["wall_ms"] = 1000 * sum.wall / static_cast<double>(sum.runs);
    state.counters["max_rss_MB"] = sum.maxRssMb;
}

void BM_ReadFilesInC(benchmark::State& state) {
    measure(state, "read_file (C)", {KUZBRIK_READ_FILE, kBoard, kProgram});
}

void BM_CliCheck(benchmark::State& state) {
    measure(state, "kuzbrik-cli check", {cliPath, "check", kProgram});
}

void BM_CliRun(benchmark::State& state) {
    measure(state, "kuzbrik-cli run", {cliPath, "run", "--board", kBoard, "--seed", "1", kProgram});
}

// A «для» loop of `passes` empty passes, written once to a temporary file: the peak memory of
// kuzbrik-cli run must not grow with the number of passes.
std::string loopProgram(long long passes) {
    const std::string path =
        "/tmp/kuzbrik_process_bench_loop_" + std::to_string(getpid()) + "_" + std::to_string(passes) + ".prg";
    if (FILE* file = std::fopen(path.c_str(), "w")) {
        std::fprintf(file, "начало\nдля i от 1 до %lld шаг 1 делать\nкц\nконец\n", passes);
        std::fclose(file);
    }
    return path;
}

void measureLoop(benchmark::State& state, const std::string& label) {
    const std::string program = loopProgram(state.range(0));
    measure(state, label,
            {cliPath, "run", "--board", kBoard, "--seed", "1", "--max-lines", "10000000", program});
    std::remove(program.c_str());
}

void BM_CliRunLoopOnePass(benchmark::State& state) {
    measureLoop(state, "run, 1 pass");
}

void BM_CliRunLoopMillionPasses(benchmark::State& state) {
    measureLoop(state, "run, 10^6 passes");
}

BENCHMARK(BM_ReadFilesInC)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CliCheck)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CliRun)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CliRunLoopOnePass)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CliRunLoopMillionPasses)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

void printAgainstFloor(const std::string& name, const Totals& floor) {
    const Totals& t = totals[name];
    if (t.runs == 0 || floor.runs == 0) {
        return;
    }
    const double n = static_cast<double>(t.runs);
    const double floorN = static_cast<double>(floor.runs);
    std::printf("  %-18s CPU %7.3f ms = %5.2fx   wall %7.3f ms = %5.2fx   max RSS %5.2f MB\n", name.c_str(),
                1000 * t.cpu / n, (t.cpu / n) / (floor.cpu / floorN), 1000 * t.wall / n,
                (t.wall / n) / (floor.wall / floorN), t.maxRssMb);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--cli=")) {
            cliPath = arg.substr(6);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    const Totals floor = totals["read_file (C)"];
    std::printf("\nChildren against the C program that reads the same files (%s):\n", cliPath.c_str());
    for (const char* label : {"read_file (C)", "kuzbrik-cli check", "kuzbrik-cli run"}) {
        printAgainstFloor(label, floor);
    }
    const Totals& onePass = totals["run, 1 pass"];
    const Totals& million = totals["run, 10^6 passes"];
    if (onePass.runs > 0 && million.runs > 0) {
        std::printf(
            "\nPeak memory of kuzbrik-cli run, a loop of 10^6 passes against one pass: %.2f MB / %.2f MB "
            "= %.2fx\n",
            million.maxRssMb, onePass.maxRssMb, million.maxRssMb / onePass.maxRssMb);
    }
    benchmark::Shutdown();
    return 0;
}
