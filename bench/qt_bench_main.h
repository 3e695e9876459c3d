// The start and end every benchmark of windows shares: an application without a screen unless one is
// asked for, the benchmarks run, then the caller's report of ratios and frame shares.
#pragma once

#include "ratios.h"

#include <QApplication>

#include <functional>

namespace kuzbrik::bench {

inline int runWithApplication(int argc, char** argv, const std::function<void(RatioReporter&)>& report) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace kuzbrik::bench
