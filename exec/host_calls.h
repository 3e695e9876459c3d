// The host calls the executor and the moves make for every line, step and move. A run without a
// window has a HeadlessHost, whose versions of these are final and trivial: calling them through its
// own type lets the compiler inline them, so that a long headless run pays no indirect call per line.
#pragma once

#include "exec/headless_host.h"
#include "exec/run_context.h"

namespace kuzbrik::host {

inline void processPendingMessages(RunContext& run) {
    if (run.headless != nullptr) {
        run.headless->processPendingMessages();
    } else {
        run.host.processPendingMessages();
    }
}

inline void selectLine(RunContext& run, int line) {
    if (run.headless != nullptr) {
        run.headless->selectLine(line);
    } else {
        run.host.selectLine(line);
    }
}

inline void beforeStep(RunContext& run) {
    if (run.headless != nullptr) {
        run.headless->beforeStep();
    } else {
        run.host.beforeStep();
    }
}

// Selects the newest entry of the loop trace.
inline void selectLastLoopTrace(RunContext& run) {
    if (run.headless != nullptr) {
        run.headless->selectLoopTrace(run.headless->loopTraceCount() - 1);
    } else {
        run.host.selectLoopTrace(run.host.loopTraceCount() - 1);
    }
}

inline void stepPause(RunContext& run) {
    if (run.headless != nullptr) {
        run.headless->stepPause();
    } else {
        run.host.stepPause();
    }
}

inline void redraw(RunContext& run) {
    if (run.headless != nullptr) {
        run.headless->redraw(run.board.heading);
    } else {
        run.host.redraw(run.board.heading);
    }
}

inline bool drawsFrames(const RunContext& run) {
    return run.headless != nullptr ? run.headless->drawsFrames() : run.host.drawsFrames();
}

} // namespace kuzbrik::host
