// Runs the registered benchmarks and then prints, for each pair, the ratio of the measured time to
// its baseline measured in the same run, and chosen times as a part of a 60 Hz frame.
//
// The times are CPU times, which other work on a shared machine disturbs far less than real time.
// A benchmark whose work runs on other threads must say so where it is registered, or its CPU time
// shows only the main thread's part:
//   - MeasureProcessCPUTime(): the CPU time of every thread of the process (Qt scales and converts
//     large pictures on helper threads);
//   - UseRealTime(): real time is used instead (grading on several cores is about waiting less,
//     not about spending less CPU).
// Benchmarks are named here without that suffix ("BM_GradeClass/2", not ".../real_time").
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
                Time& time = times_[nameOf(run)];
                time.kind = kindOf(run);
                time.sum += secondsOf(run);
                ++time.count;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Each time as a percentage of one frame at 60 frames a second. An iteration of each benchmark
    // makes `callsPerIteration` of what `call` names.
    void printFrameShares(const std::vector<std::string>& names, const char* call = "one call",
                          double callsPerIteration = 1) const {
        constexpr double kFrameSeconds = 1.0 / 60;
        std::printf("\nPercent of a 60 Hz frame (16.67 ms) that %s takes:\n", call);
        for (const std::string& name : names) {
            const auto m = times_.find(name);
            if (m != times_.end()) {
                std::printf("  %-45s %8.2f %% of a frame (%s)\n", name.c_str(),
                            100 * m->second.seconds() / callsPerIteration / kFrameSeconds, m->second.kind);
            }
        }
    }
    void printRatios(const std::vector<Ratio>& ratios) const {
        std::printf("\nRatios against baselines measured in this run:\n");
        for (const Ratio& r : ratios) {
            const auto m = times_.find(r.measured);
            const auto b = times_.find(r.baseline);
            if (m == times_.end() || b == times_.end() || b->second.seconds() <= 0) {
                continue;
            }
            std::printf("  %-45s / %-40s = %8.2fx (%s)\n", r.measured.c_str(), r.baseline.c_str(),
                        m->second.seconds() / b->second.seconds(), m->second.kind);
        }
    }

private:
    struct Time {
        double sum = 0; // seconds a call, over the repetitions
        int count = 0;
        const char* kind = "";
        double seconds() const { return count > 0 ? sum / count : 0; }
    };

    static bool usesRealTime(const Run& run) {
        return run.run_name.time_type.find("real_time") != std::string::npos;
    }
    static const char* kindOf(const Run& run) {
        if (usesRealTime(run)) {
            return "real time";
        }
        return run.run_name.time_type.find("process_time") != std::string::npos ? "CPU time, all threads"
                                                                                : "CPU time";
    }
    static double secondsOf(const Run& run) {
        const double time = usesRealTime(run) ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        return time / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    // The benchmark and its arguments, without the time-measure suffix.
    static std::string nameOf(const Run& run) {
        const std::string& args = run.run_name.args;
        return args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + args;
    }

    std::map<std::string, Time> times_;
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
