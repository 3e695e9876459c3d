// The window's start and memory as whole processes: window_start_child started once as the
// environment (up to its main window painted) and once as a bare Qt window showing one picture (and,
// to show what fonts and pixels alone cost, once as that window with one line of text and once more
// with the text and maximized). Each child is started through child_usage, which reports its CPU
// time (user + system) and peak resident memory as the kernel counted them; the ratios of both to the
// bare window are printed at the end.
#include "child_usage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

struct Totals {
    double cpu = 0;
    double maxRssMb = 0;
    long long runs = 0;
};
std::map<std::string, Totals> totals;

void measure(benchmark::State& state, const char* mode) {
    Totals& sum = totals[mode];
    for (auto _ : state) {
        const kuzbrik::bench::ChildUsage usage = kuzbrik::bench::runChild({KUZBRIK_START_CHILD, mode});
        if (!usage.ok) {
            state.SkipWithError("the child did not start");
            return;
        }
        state.SetIterationTime(usage.cpuSeconds);
        sum.cpu += usage.cpuSeconds;
        sum.maxRssMb = std::max(sum.maxRssMb, usage.maxRssMb);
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

// Not a baseline either: the window with text at the main window's size, which shows what is left of
// the difference once the pixels and fonts every such window pays are paid by both.
void BM_BareWindowWithTextMaximizedStart(benchmark::State& state) {
    measure(state, "bare-text-maximized");
}

void BM_EnvironmentStart(benchmark::State& state) {
    measure(state, "environment");
}

BENCHMARK(BM_BareWindowStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowWithTextStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowWithTextMaximizedStart)->UseManualTime()->Unit(benchmark::kMillisecond);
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
        const Totals& maximized = totals["bare-text-maximized"];
        if (maximized.runs > 0) {
            const double maximizedCpu = maximized.cpu / static_cast<double>(maximized.runs);
            std::printf(
                "The environment against the bare window with text, maximized as the main window is:\n"
                "  CPU %7.1f ms against %7.1f ms = %5.2fx, peak resident memory %7.1f MB against "
                "%7.1f MB = %5.2fx\n",
                1000 * environmentCpu, 1000 * maximizedCpu, environmentCpu / maximizedCpu,
                environment.maxRssMb, maximized.maxRssMb, environment.maxRssMb / maximized.maxRssMb);
        }
    }
    benchmark::Shutdown();
    return 0;
}
