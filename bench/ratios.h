// Runs the registered benchmarks and then prints, for each pair, the ratio of the measured time to
// its baseline measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kuzbrik::bench {

struct Ratio {
    std::string measured;
    std::string baseline;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Each measured time as a share of one frame at 60 frames a second.
    void printFrameShares(const std::vector<std::string>& names) const {
        constexpr double frameNs = 1e9 / 60;
        std::printf("\nShare of a 60 Hz frame (16.67 ms):\n");
        for (const std::string& name : names) {
            const auto m = times_.find(name);
            if (m != times_.end()) {
                std::printf("  %-45s %8.2f %%\n", name.c_str(), 100 * m->second / frameNs);
            }
        }
    }
    void printRatios(const std::vector<Ratio>& ratios) const {
        std::printf("\nRatios against baselines measured in this run:\n");
        for (const Ratio& r : ratios) {
            const auto m = times_.find(r.measured);
            const auto b = times_.find(r.baseline);
            if (m == times_.end() || b == times_.end() || b->second <= 0) {
                continue;
            }
            std::printf("  %-45s / %-40s = %8.2fx\n", r.measured.c_str(), r.baseline.c_str(),
                        m->second / b->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios,
                         const std::vector<std::string>& frameShares = {}) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(ratios);
    if (!frameShares.empty()) {
        reporter.printFrameShares(frameShares);
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace kuzbrik::bench
