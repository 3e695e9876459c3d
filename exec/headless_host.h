// A host without a window, for kuzbrik-cli and whole-program tests: no pauses, no frames, message
// boxes ignored, and a limit on the length of a run that acts as "Стоп".
#pragma once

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
    void appendLoopTrace(const std::string& entry) override { loopTrace_.push_back(entry); }
    int loopTraceCount() const override { return static_cast<int>(loopTrace_.size()); }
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
    const std::vector<std::string>& loopTrace() const { return loopTrace_; }
    StatusColour statusColour() const { return statusColour_; }
    bool lineLimitReached() const { return lineLimitReached_; }

private:
    RunState& state_;
    long long lineLimit_;
    long long steps_ = 0;
    bool lineLimitReached_ = false;
    int selectedLine_ = -1;
    std::vector<std::string> loopTrace_;
    std::string statusText_;
    StatusColour statusColour_ = StatusColour::Black;
};

} // namespace kuzbrik
