// Everything one run works on, passed by reference through the executor, the conditions and the
// moves.
#pragma once

#include "exec/run_host.h"
#include "exec/run_state.h"
#include "field/board.h"
#include "lang/messages.h"
#include "lang/program.h"

#include <string>
#include <string_view>

namespace kuzbrik {

class HeadlessHost;

// Nesting of ranges (loop passes, branches, procedure calls) deeper than this ends the run with a
// message instead of overflowing the call stack. A pupil's recursion over the 8 x 8 field stays far
// below it; an endless self-call reaches it at once. At this depth the executor uses about 4 MB of
// stack in a sanitizer build and well under 1 MB in a release build, leaving room in the usual
// 8 MB for the window's handlers that run inside the deepest level.
inline constexpr int kMaxNesting = 5000;

struct RunContext {
    // The program must be translated: the executor reads its line records and tables.
    RunContext(Board& board, Program& program, RunState& state, RunHost& host);

    Board& board;
    Program& program;
    RunState& state;
    RunHost& host;
    // The same host when it is a HeadlessHost, else nullptr: exec/host_calls.h calls it directly.
    HeadlessHost* const headless;
    int depth = 0;          // runRange calls now active
    std::string traceEntry; // the loop trace entry being composed, its memory reused pass after pass
};

// A failure of the run: the message in red in the status line, and the run ends.
void endRunWithMessage(RunContext& run, MessageId id);
// A message whose text the caller composed: a blocked move's, with its count.
void endRunWithMessage(RunContext& run, MessageId id, const std::string& text);

} // namespace kuzbrik
