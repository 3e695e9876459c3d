// A host for tests that writes down everything the executor shows and plays scripted presses of
// "След.шаг" and "Стоп".
#pragma once

#include "exec/run_host.h"
#include "exec/run_state.h"
#include "field/board.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kuzbrik::testing {

enum class Press { Step, Stop };

// Events are short texts: "select 3", "trace i=1", "trace-select 0", "status red TEXT",
// "frame u 0 -8", "draw u", "wait 3" (the line waited on), "message TEXT", "pause".
class RecordingHost : public RunHost {
public:
    RecordingHost(RunState& state, const Board& board) : state_(state), board_(board) {}

    void selectLine(int index) override;
    void clearLoopTrace() override;
    void appendLoopTrace(const std::string& entry) override;
    int loopTraceCount() const override { return static_cast<int>(loopTrace_.size()); }
    void selectLoopTrace(int index) override;
    std::string statusText() const override { return statusText_; }
    void setStatus(const std::string& text, StatusColour colour) override;
    void redraw(char facing) override;
    void processPendingMessages() override;
    void waitForStep() override;
    void stepPause() override;
    void messageBox(const std::string& text) override;
    void beforeStep() override;

    // The presses the debug waits receive, in order. A wait with none left presses "Стоп" and
    // notes that the script ran out.
    std::deque<Press> presses;
    // Presses "Стоп" while messages are processed after this frame (counted from 1); 0 never.
    int stopAfterFrame = 0;
    // Presses "Стоп" when more statements and loop passes than this start; 0 never.
    long long stepLimit = 0;

    // Runs while messages are processed, as a window's handlers would.
    std::function<void()> onMessages;

    std::vector<std::string> events;
    bool ranOutOfPresses = false;
    int framesDrawn = 0;

    // The texts after "<kind> " of the events of one kind, in order ("" for an event of no text).
    std::vector<std::string> eventsOf(const std::string& kind) const;
    const std::vector<std::string>& loopTrace() const { return loopTrace_; }
    StatusColour statusColour() const { return statusColour_; }

private:
    RunState& state_;
    const Board& board_;
    std::vector<std::string> loopTrace_;
    std::string statusText_;
    StatusColour statusColour_ = StatusColour::Black;
    long long steps_ = 0;
    bool framePending_ = false; // a frame was drawn and its messages are not yet processed
};

} // namespace kuzbrik::testing
