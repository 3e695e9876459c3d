// The run flags and speed settings that the run entry, the executor, the moves and the run
// control buttons share.
#pragma once

#include "exec/move_block.h"
#include "lang/messages.h"

namespace kuzbrik {

class RunTimeline;

inline constexpr int kDefaultMoveSpeed = 4;       // "Нормально": 4 pixels per frame
inline constexpr int kDefaultExecSpeed = 8000000; // "Нормально"; kept for the options file only

// debugStep values.
inline constexpr int kNoDebug = 0;
inline constexpr int kDebugMayRun = 1; // the next waiting line may run
inline constexpr int kDebugWaiting = 2;

struct RunState {
    bool runActive = false; // every check point of the executor returns when it is clear
    int debugStep = kNoDebug;
    bool hintDemo = false;     // a hint demonstration: no loop trace
    bool skipNextWait = false; // the next line fetched is not waited on in a debug run
    int currentLine = 0;       // the run-listing index the executor is at
    // True from the start of a run until the run entry has finished it, also after a stop until the
    // executor has unwound: no new run may start on the board the old one still works on.
    bool runEntryBusy = false;
    int moveSpeed = kDefaultMoveSpeed;
    int execSpeed = kDefaultExecSpeed;
    // What stopped the last move that could not be made in full; cleared when a run starts.
    MoveBlock lastBlock;
    // The message the last run ended with (a failure, the hint failure), None when it ended without.
    MessageId message = MessageId::None;
    // Where the run's steps are recorded to be seen again; none when nullptr.
    RunTimeline* timeline = nullptr;
    // «Циклы:» also counts the passes of «повторить» loops.
    bool countRepeatPasses = false;
};

// What the "Стоп" button does: the run ends at the executor's next check point.
inline void pressStop(RunState& state) {
    state.runActive = false;
    state.debugStep = kNoDebug;
    state.hintDemo = false;
}

} // namespace kuzbrik
