/*
 * Starts and ends runs of a pupil's program. runProgram refuses a second run, resets and prepares
 * the board, and translates the lines. It hands a good translation to execute, which shows the
 * start message and runs the program's range. runTranslated skips preparation and translation for
 * a program already translated. Both end in finish, which clears runActive and runEntryBusy and
 * decides what the status line keeps.
 */
#include "exec/run_program.h"

#include "exec/executor.h"
#include "exec/run_timeline.h"
#include "field/field_ops.h"

#include <algorithm>
#include <utility>

namespace kuzbrik {
namespace {

MessageId startMessage(const RunState& state, RunMode mode) {
    if (mode == RunMode::Debug) {
        return MessageId::Debug;
    }
    return state.hintDemo ? MessageId::HintDemo : MessageId::Running;
}

// The status line still shows the mode the run started in: nothing ended the run with a message.
bool isStartMessage(const std::string& text) {
    return text == messageText(MessageId::Running) || text == messageText(MessageId::Debug) ||
           text == messageText(MessageId::HintDemo);
}

void prepareBoard(Board& board, RunState& state, RunHost& host, Chooser& chooser) {
    instantiateField(board, chooser);
    state.skipNextWait = false;
    board.posDX = 0;
    board.posDY = 0;
    host.clearLoopTrace();
    if (state.timeline != nullptr) {
        state.timeline->clear();
    }
    host.redraw(board.heading);
}

void showTranslationFailure(RunHost& host, const Translation& translation) {
    host.selectLine(translation.offendingLine);
    host.showMessage(translation.message, translation.diagnostic, StatusColour::Red);
}

void execute(Board& board, Program& program, RunState& state, RunHost& host, RunMode mode) {
    const MessageId start = startMessage(state, mode);
    host.showMessage(start, std::string(messageText(start)), StatusColour::Teal);
    host.processPendingMessages();
    // These are cleared after the start message is shown, so afterwards they hold only what this
    // run set.
    state.lastBlock = {};
    state.message = MessageId::None;
    RunContext run(board, program, state, host);
    runRange(run, program.programStartLine, program.programEndLine);
    if (state.timeline != nullptr) {
        // A run that ended inside the program keeps the line it was at; one that went through keeps
        // its last line.
        state.timeline->recordEnd(board, std::min(state.currentLine, program.programEndLine));
    }
}

// A run that ended without a message of its own leaves the status line empty; any message of a
// hint demonstration becomes the one hint failure text.
void finish(RunState& state, RunHost& host) {
    state.runActive = false;
    state.runEntryBusy = false;
    // A translation diagnostic also counts as a message, so a hint whose translation fails shows
    // the hint failure text too.
    if (isStartMessage(host.statusText())) {
        host.setStatus("", StatusColour::Black);
    } else if (state.hintDemo) {
        host.showMessage(MessageId::HintFailed, std::string(messageText(MessageId::HintFailed)),
                         StatusColour::Red);
        state.message = MessageId::HintFailed;
    }
    state.hintDemo = false;
    state.debugStep = kNoDebug;
    // runEnded is called last, after every flag has been reset.
    host.runEnded();
}

} // namespace

void runTranslated(Board& board, Program& program, RunState& state, RunHost& host) {
    // No field is instantiated, no loop trace is cleared and nothing is translated here. No check
    // is made for a run already active.
    board.heading = 'u';
    board.posDX = 0;
    board.posDY = 0;
    state.skipNextWait = false;
    state.runActive = true;
    state.runEntryBusy = true;
    if (state.timeline != nullptr) {
        state.timeline->clear();
    }
    execute(board, program, state, host, RunMode::Normal);
    finish(state, host);
}

RunOutcome runProgram(Board& board, Program& program, RunState& state, RunHost& host, Chooser& chooser,
                      std::vector<std::string> lines, RunMode mode) {
    RunOutcome outcome;
    if (state.runActive || state.runEntryBusy) {
        // A debug request during an active run only sets debugStep to kDebugMayRun; no second run
        // starts.
        if (mode == RunMode::Debug && state.runActive) {
            state.debugStep = kDebugMayRun;
        }
        outcome.end = RunEnd::AlreadyRunning;
        return outcome;
    }
    board.heading = 'u';
    state.message = MessageId::None;
    resetTables(program);
    // Empty lines outside a hint demonstration return before the board is prepared, with the
    // outcome fields at their defaults.
    if (lines.empty() && !state.hintDemo) {
        return outcome;
    }
    prepareBoard(board, state, host, chooser);
    outcome.start = {board.posX, board.posY};
    if (mode == RunMode::Debug) {
        state.debugStep = kDebugMayRun;
    }
    state.runActive = true;
    // An empty hint returns with runActive still set and without finish, so the run stays active
    // until something else ends it.
    if (lines.empty()) {
        return outcome; // an empty hint: its window's "Закрыть" ends the run
    }
    state.runEntryBusy = true;
    host.selectLine(static_cast<int>(lines.size()) - 1);
    host.selectLine(0);
    host.setStatus("", StatusColour::Black);
    outcome.translation = translateLines(program, std::move(lines), mode == RunMode::Debug); // held once
    // A failed translation is shown and its message kept, but pending events are still handled
    // before finish runs.
    if (!outcome.translation.ok) {
        showTranslationFailure(host, outcome.translation);
        state.message = outcome.translation.message;
    }
    host.processPendingMessages();
    if (outcome.translation.ok) {
        execute(board, program, state, host, mode);
    }
    outcome.end = outcome.translation.ok ? RunEnd::Finished : RunEnd::TranslationFailed;
    finish(state, host);
    // This is read after finish, so a hint failure set there is returned.
    outcome.message = state.message;
    return outcome;
}

} // namespace kuzbrik
