/*
 * Builds the shared context of one run and ends a run with a red status message.
 */
#include "exec/run_context.h"

#include "exec/headless_host.h"

#include <string>

namespace kuzbrik {

// headless is worked out once here; a host of any other type gives nullptr.
RunContext::RunContext(Board& runBoard, Program& runProgram, RunState& runState, RunHost& runHost)
    : board(runBoard), program(runProgram), state(runState), host(runHost),
      headless(dynamic_cast<HeadlessHost*>(&runHost)) {}

void endRunWithMessage(RunContext& run, MessageId id) {
    endRunWithMessage(run, id, std::string(messageText(id)));
}

void endRunWithMessage(RunContext& run, MessageId id, const std::string& text) {
    run.host.showMessage(id, text, StatusColour::Red);
    run.state.message = id;
    run.state.runActive = false;
}

} // namespace kuzbrik
