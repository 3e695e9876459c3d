// The steps of a run that need no window: a fresh variant of the task, the translation, the
// executor on the main program, and the final status line.
#pragma once

#include "exec/run_host.h"
#include "exec/run_state.h"
#include "field/board.h"
#include "field/chooser.h"
#include "field/random.h"
#include "lang/program.h"
#include "lang/translator.h"

#include <string>
#include <vector>

namespace kuzbrik {

enum class RunMode { Normal, Debug };

enum class RunEnd {
    AlreadyRunning,    // nothing started; a debug press released the running one's next line
    Empty,             // no lines: nothing was run
    TranslationFailed, // the diagnostic is in the status line in red, its line selected
    Finished,          // the executor ran and returned
};

struct RunOutcome {
    RunEnd end = RunEnd::Empty;
    Translation translation;
    // The message the run ended with: the translation's diagnostic, a failure of the run or the hint
    // failure; None when it ended without one. Its text is in the status line.
    MessageId message = MessageId::None;
    Place start; // where the instantiation put the executor; (0, 0) when no board was prepared
};

// Runs the lines as a program on a fresh variant of the board's task. The window's own steps
// (buttons, the program view's items, hiding the editor) are the caller's; hintDemo is read from
// the state as the hint demonstration set it. The variant is made with the chooser's choices: a
// Random for a fresh variant, a VariantChooser to replay one.
RunOutcome runProgram(Board& board, Program& program, RunState& state, RunHost& host, Chooser& chooser,
                      std::vector<std::string> lines, RunMode mode);

// A normal run of a program that is already translated, on the board as the caller instantiated
// it: the executor starts facing up, and the status line is left empty unless the run ended with a
// message of its own. A run changes nothing in the program but the loop values of its "для" loops,
// which every loop sets before it reads them, so one translation serves any number of runs.
void runTranslated(Board& board, Program& program, RunState& state, RunHost& host);

} // namespace kuzbrik
