// The host calls the executor and the moves make for every line, step and move. A run without a
// window has a HeadlessHost, whose versions of these are final and trivial: calling them through its
// own type lets the compiler inline them, so that a long headless run pays no indirect call per line.
#pragma once

#include "exec/headless_host.h"
#include "exec/run_context.h"

namespace kuzbrik::host {

// Calls `call` with the run's host as its own type: the HeadlessHost when there is one, so that its
// final methods are called directly, else the host behind RunHost.
template <typename Run, typename Call> inline decltype(auto) withHost(Run& run, Call&& call) {
    return run.headless != nullptr ? call(*run.headless) : call(run.host);
}

inline void processPendingMessages(RunContext& run) {
    withHost(run, [](auto& host) { host.processPendingMessages(); });
}

inline void selectLine(RunContext& run, int line) {
    withHost(run, [line](auto& host) { host.selectLine(line); });
}

inline void beforeStep(RunContext& run) {
    withHost(run, [](auto& host) { host.beforeStep(); });
}

// Selects the newest entry of the loop trace.
inline void selectLastLoopTrace(RunContext& run) {
    withHost(run, [](auto& host) { host.selectLoopTrace(host.loopTraceCount() - 1); });
}

inline void stepPause(RunContext& run) {
    withHost(run, [](auto& host) { host.stepPause(); });
}

inline void redraw(RunContext& run) {
    withHost(run, [heading = run.board.heading](auto& host) { host.redraw(heading); });
}

inline bool drawsFrames(const RunContext& run) {
    return withHost(run, [](const auto& host) { return host.drawsFrames(); });
}

} // namespace kuzbrik::host
