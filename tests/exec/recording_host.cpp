/*
 * Implements RecordingHost by turning each host call into a short text appended to events. The
 * scripted controls (presses, stopAfterFrame, stepLimit) act through pressStop on the shared
 * RunState. redraw and processPendingMessages work as a pair: redraw arms framePending_ on an
 * animated frame, and the next message batch checks the frame count before clearing it.
 */
#include "recording_host.h"

namespace kuzbrik::testing {
namespace {

std::string colourName(StatusColour colour) {
    switch (colour) {
    case StatusColour::Red:
        return "red";
    case StatusColour::Teal:
        return "teal";
    // Black and any other colour are both written as "black".
    default:
        return "black";
    }
}

} // namespace

void RecordingHost::selectLine(int index) {
    events.push_back("select " + std::to_string(index));
}

void RecordingHost::clearLoopTrace() {
    loopTrace_.clear();
    events.push_back("trace-clear");
}

void RecordingHost::appendLoopTrace(const std::string& entry) {
    loopTrace_.push_back(entry);
    events.push_back("trace " + entry);
}

void RecordingHost::selectLoopTrace(int index) {
    events.push_back("trace-select " + std::to_string(index));
}

void RecordingHost::setStatus(const std::string& text, StatusColour colour) {
    statusText_ = text;
    statusColour_ = colour;
    events.push_back("status " + colourName(colour) + " " + text);
}

// A frame while a step is animated shows the executor's offsets; the final picture of a move has none.
void RecordingHost::redraw(char facing) {
    // Only frames with a nonzero offset grow framesDrawn and arm framePending_, so stopAfterFrame
    // counts animated frames alone.
    if (board_.posDX != 0 || board_.posDY != 0) {
        ++framesDrawn;
        framePending_ = true;
        events.push_back(std::string("frame ") + facing + " " + std::to_string(board_.posDX) + " " +
                         std::to_string(board_.posDY));
    } else {
        events.push_back(std::string("draw ") + facing);
    }
}

void RecordingHost::processPendingMessages() {
    // The stop comes before onMessages, so a handler already sees the stopped run. framePending_
    // is set only after framesDrawn has grown, so a stopAfterFrame of 0 never matches.
    if (framePending_ && framesDrawn == stopAfterFrame) {
        pressStop(state_);
    }
    framePending_ = false;
    if (onMessages) {
        onMessages();
    }
}

void RecordingHost::waitForStep() {
    // The waited line is logged before any press is taken, so an exhausted script still leaves its
    // "wait" event.
    events.push_back("wait " + std::to_string(state_.currentLine));
    if (presses.empty()) {
        ranOutOfPresses = true;
        pressStop(state_);
        return;
    }
    const Press press = presses.front();
    presses.pop_front();
    if (press == Press::Step) {
        state_.debugStep = kDebugMayRun;
    } else {
        pressStop(state_);
    }
}

void RecordingHost::stepPause() {
    events.push_back("pause");
}

void RecordingHost::messageBox(const std::string& text) {
    events.push_back("message " + text);
}

void RecordingHost::beforeStep() {
    // The && short-circuits, so steps_ grows only while a limit is set. With a limit of 3, the
    // fourth call presses "Стоп".
    if (stepLimit > 0 && ++steps_ > stepLimit) {
        pressStop(state_);
    }
}

std::vector<std::string> RecordingHost::eventsOf(const std::string& kind) const {
    std::vector<std::string> found;
    const std::string prefix = kind + " ";
    for (const std::string& event : events) {
        // The prefix includes the space, so "trace-clear" is not reported under "trace". It is
        // matched only by asking for "trace-clear" itself, which yields "".
        if (event.compare(0, prefix.size(), prefix) == 0) {
            found.push_back(event.substr(prefix.size()));
        } else if (event == kind) {
            found.emplace_back();
        }
    }
    return found;
}

} // namespace kuzbrik::testing
