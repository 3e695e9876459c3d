// A host without a window, for kuzbrik-cli and whole-program tests: no pauses, no frames, message
// boxes ignored, and a limit on the length of a run that acts as "Стоп".
#pragma once

#include "exec/loop_trace_tail.h"
#include "exec/run_host.h"
#include "exec/run_state.h"

#include <string>
#include <vector>

namespace kuzbrik {

inline constexpr long long kDefaultLineLimit = 1000000;

// The calls made for every line, step and move are final: the executor calls them through this type
// (exec/host_calls.h), so that the compiler inlines them and a long run pays no indirect call a line.
class HeadlessHost : public RunHost {
public:
    // The limit counts every statement executed and every pass of a loop, so that a loop with an
    // empty body is stopped too.
    HeadlessHost(RunState& state, long long lineLimit);

    void selectLine(int index) final { selectedLine_ = index; }
    void clearLoopTrace() override { loopTrace_.clear(); }
    void appendLoopTrace(const std::string& entry) override { loopTrace_.append(entry); }
    int loopTraceCount() const final { return loopTrace_.size(); }
    void selectLoopTrace(int) final {}
    std::string statusText() const override { return statusText_; }
    void setStatus(const std::string& text, StatusColour colour) override;
    void redraw(char) final {}
    void processPendingMessages() final {}
    void waitForStep() override; // presses "След.шаг" at once
    void stepPause() final {}
    void messageBox(const std::string&) override {}
    void beforeStep() final {
        if (++steps_ > lineLimit_) {
            reachLineLimit();
        }
    }
    bool drawsFrames() const final { return false; }

    int selectedLine() const { return selectedLine_; }
    // The last entries of the loop trace, oldest first, as the window's list would show them.
    std::vector<std::string> loopTrace() const { return loopTrace_.entries(); }
    long long loopTraceLeftOut() const { return loopTrace_.leftOut(); }
    long long loopTraceTotal() const { return loopTrace_.total(); }
    StatusColour statusColour() const { return statusColour_; }
    bool lineLimitReached() const { return lineLimitReached_; }

private:
    void reachLineLimit();

    RunState& state_;
    long long lineLimit_;
    long long steps_ = 0;
    bool lineLimitReached_ = false;
    int selectedLine_ = -1;
    LoopTraceTail loopTrace_;
    std::string statusText_;
    StatusColour statusColour_ = StatusColour::Black;
};

} // namespace kuzbrik
