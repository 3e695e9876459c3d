#include "exec/run_context.h"

#include <string>

namespace kuzbrik {

RunContext::RunContext(Board& runBoard, Program& runProgram, RunState& runState, RunHost& runHost)
    : board(runBoard), program(runProgram), state(runState), host(runHost) {}

void endRunWithMessage(RunContext& run, std::string_view message) {
    run.host.setStatus(std::string(message), StatusColour::Red);
    run.state.runActive = false;
}

} // namespace kuzbrik
