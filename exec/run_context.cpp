#include "exec/run_context.h"

#include <string>

namespace kuzbrik {

RunContext::RunContext(Board& board, Program& program, RunState& state, RunHost& host)
    : board(board), program(program), state(state), host(host), index(buildProgramIndex(program)) {}

void endRunWithMessage(RunContext& run, std::string_view message) {
    run.host.setStatus(std::string(message), StatusColour::Red);
    run.state.runActive = false;
}

} // namespace kuzbrik
