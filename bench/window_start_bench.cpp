// The window's start and memory as whole processes: window_start_child started once as the
// environment (up to its main window painted) and once as a bare Qt window showing one picture (and,
// to show what fonts alone cost, once as that window with one line of text). Each
// child is started through child_usage, which reports its CPU time (user + system) and peak resident
// memory as the kernel counted them; the ratios of both to the bare window are printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Totals {
    double cpu = 0;
    double maxRssMb = 0;
    long long runs = 0;
};
std::map<std::string, Totals> totals;

// What child_usage prints about one start of the child in `mode`.
std::string usageOf(const char* mode) {
    std::vector<char*> argv = {const_cast<char*>(KUZBRIK_CHILD_USAGE), const_cast<char*>(KUZBRIK_START_CHILD),
                               const_cast<char*>(mode), nullptr};
    int ends[2];
    if (pipe(ends) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(ends[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(ends[0]);
    if (spawned == 0) {
        waitpid(pid, nullptr, 0);
    }
    return output;
}

void measure(benchmark::State& state, const char* mode) {
    Totals& sum = totals[mode];
    for (auto _ : state) {
        long userUs = 0, systemUs = 0, wallUs = 0, maxRssKb = 0;
        int exitCode = -1;
        if (std::sscanf(usageOf(mode).c_str(), "%ld %ld %ld %ld %d", &userUs, &systemUs, &wallUs, &maxRssKb,
                        &exitCode) != 5 ||
            exitCode != 0) {
            state.SkipWithError("the child did not start");
            return;
        }
        const double cpu = static_cast<double>(userUs + systemUs) / 1e6;
        state.SetIterationTime(cpu);
        sum.cpu += cpu;
        sum.maxRssMb = std::max(sum.maxRssMb, static_cast<double>(maxRssKb) / 1024);
        ++sum.runs;
    }
    state.counters["max_rss_MB"] = sum.maxRssMb;
}

void BM_BareWindowStart(benchmark::State& state) {
    measure(state, "bare");
}

// Not a baseline: it shows how much of the difference any window with text pays for its fonts.
void BM_BareWindowWithTextStart(benchmark::State& state) {
    measure(state, "bare-text");
}

void BM_EnvironmentStart(benchmark::State& state) {
    measure(state, "environment");
}

BENCHMARK(BM_BareWindowStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowWithTextStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnvironmentStart)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const Totals& bare = totals["bare"];
    const Totals& environment = totals["environment"];
    if (bare.runs > 0 && environment.runs > 0) {
        const double bareCpu = bare.cpu / static_cast<double>(bare.runs);
        const double environmentCpu = environment.cpu / static_cast<double>(environment.runs);
        std::printf("\nThe environment's start against a bare window showing one picture:\n"
                    "  CPU to the main window painted %7.1f ms against %7.1f ms = %5.2fx\n"
                    "  peak resident memory           %7.1f MB against %7.1f MB = %5.2fx\n",
                    1000 * environmentCpu, 1000 * bareCpu, environmentCpu / bareCpu, environment.maxRssMb,
                    bare.maxRssMb, environment.maxRssMb / bare.maxRssMb);
        const Totals& text = totals["bare-text"];
        if (text.runs > 0) {
            const double textCpu = text.cpu / static_cast<double>(text.runs);
            std::printf("The bare window with one line of text (its fonts), against the same bare window:\n"
                        "  CPU %7.1f ms = %5.2fx, peak resident memory %7.1f MB = %5.2fx\n",
                        1000 * textCpu, textCpu / bareCpu, text.maxRssMb, text.maxRssMb / bare.maxRssMb);
        }
    }
    benchmark::Shutdown();
    return 0;
}
