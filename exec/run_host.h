// The window as the executor sees it: the only way a run reaches the screen.
#pragma once

#include "lang/messages.h"

#include <string>

namespace kuzbrik {

enum class StatusColour { Black, Red, Teal };

// The Qt window implements this; tests and kuzbrik-cli use hosts without a window. Handlers that
// run inside processPendingMessages or waitForStep may change the RunState; the executor re-reads
// it after every call.
class RunHost {
public:
    virtual ~RunHost() = default;

    virtual void selectLine(int index) = 0; // the program view

    virtual void clearLoopTrace() = 0;
    virtual void appendLoopTrace(const std::string& entry) = 0;
    virtual int loopTraceCount() const = 0;
    virtual void selectLoopTrace(int index) = 0; // -1 selects none

    virtual std::string statusText() const = 0;
    virtual void setStatus(const std::string& text, StatusColour colour) = 0;
    // A message of the table: its identifier and its text (a blocked move's carries its count). A host
    // that keeps the identifier of what its status line shows overrides this.
    virtual void showMessage(MessageId id, const std::string& text, StatusColour colour) {
        static_cast<void>(id);
        setStatus(text, colour);
    }

    virtual void redraw(char facing) = 0; // showpole
    virtual void processPendingMessages() = 0;
    // The debug wait for "След.шаг": returns after pending events were handled, without spinning.
    virtual void waitForStep() = 0;
    // The fixed pause before a move and before each animation frame; no events are handled in it.
    virtual void stepPause() = 0;
    virtual void messageBox(const std::string& text) = 0;

    // Called before every statement is executed and before every pass of a loop. A host that
    // limits the length of a run clears runActive here; the executor checks it right after.
    virtual void beforeStep() {}
    // A host without a picture returns false: a move then commits its steps without frames and
    // shows only its final effect.
    virtual bool drawsFrames() const { return true; }
    // Called once a run has ended, however it ended: a host that shows the run's progress only now and
    // then shows where the run ended.
    virtual void runEnded() {}
};

} // namespace kuzbrik
