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

class HeadlessHost : public RunHost {
public:
    // The limit counts every statement executed and every pass of a loop, so that a loop with an
    // empty body is stopped too.
    HeadlessHost(RunState& state, long long lineLimit);

    void selectLine(int index) override { selectedLine_ = index; }
    void clearLoopTrace() override { loopTrace_.clear(); }
    void appendLoopTrace(const std::string& entry) override { loopTrace_.append(entry); }
    int loopTraceCount() const override { return loopTrace_.size(); }
    void selectLoopTrace(int) override {}
    std::string statusText() const override { return statusText_; }
    void setStatus(const std::string& text, StatusColour colour) override;
    void redraw(char) override {}
    void processPendingMessages() override {}
    void waitForStep() override; // presses "След.шаг" at once
    void stepPause() override {}
    void messageBox(const std::string&) override {}
    void beforeStep() override;
    bool drawsFrames() const override { return false; }

    int selectedLine() const { return selectedLine_; }
    // The last entries of the loop trace, oldest first, as the window's list would show them.
    std::vector<std::string> loopTrace() const { return loopTrace_.entries(); }
    long long loopTraceLeftOut() const { return loopTrace_.leftOut(); }
    long long loopTraceTotal() const { return loopTrace_.total(); }
    StatusColour statusColour() const { return statusColour_; }
    bool lineLimitReached() const { return lineLimitReached_; }

private:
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
