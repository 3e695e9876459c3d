// The executor's view of the main window: program view, loop trace, status line, field picture and
// the window system's event processing.
#pragma once

#include "exec/run_host.h"

namespace kuzbrik {

class TForm1;

class QtRunHost : public RunHost {
public:
    explicit QtRunHost(TForm1& window) : window_(window) {}

    void selectLine(int index) override;
    void clearLoopTrace() override;
    void appendLoopTrace(const std::string& entry) override;
    int loopTraceCount() const override;
    void selectLoopTrace(int index) override;
    std::string statusText() const override;
    void setStatus(const std::string& text, StatusColour colour) override;
    void redraw(char facing) override;
    void processPendingMessages() override;
    void waitForStep() override;
    void stepPause() override;
    void messageBox(const std::string& text) override;

private:
    TForm1& window_;
};

// The fixed pause before a move and before each frame of its animation.
inline constexpr int kStepPauseMilliseconds = 5;

} // namespace kuzbrik
