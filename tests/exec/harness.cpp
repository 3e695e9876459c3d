/*
 * Runs the lines through runProgram on the harness's own parts.
 */
#include "harness.h"

namespace kuzbrik::testing {

RunOutcome Harness::run(const std::vector<std::string>& lines, RunMode mode) {
    return runProgram(board, program, state, host, random, lines, mode);
}

} // namespace kuzbrik::testing
