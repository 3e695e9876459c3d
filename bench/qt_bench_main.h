// The start and end every benchmark of windows shares: an application without a screen unless one is
// asked for, the benchmarks run, then the caller's report of ratios and frame shares.
#pragma once

#include "ratios.h"

#include <QApplication>
#include <QString>

#include <functional>

namespace kuzbrik::bench {

// A program of `lines` lines that exercises every kind of word the highlighter colours.
inline QString longProgram(int lines) {
    static const char* const kBody[] = {"  вправо 3 {шаг вперёд}",
                                        "  если кубик не красный то",
                                        "    вверх n+1",
                                        "  иначе",
                                        "    исполнить Змейка",
                                        "  все",
                                        "  пока вниз можно повторять",
                                        "    вниз 1",
                                        "  кц"};
    QString text = QStringLiteral("процедура Змейка\n  вверх 1\nконец процедуры\nначало\n");
    for (int i = 0; i < lines - 5; ++i) {
        text += QString::fromUtf8(kBody[i % 9]) + QLatin1Char('\n');
    }
    return text + QStringLiteral("конец");
}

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
