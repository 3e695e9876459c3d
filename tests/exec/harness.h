// A board, a program and a recording host for executor tests, with the board drawn as text
// (test_board.h).
#pragma once

#include "exec/run_program.h"
#include "recording_host.h"
#include "test_board.h"

#include <string>
#include <vector>

namespace kuzbrik::testing {

struct Harness {
    explicit Harness(const Rows& rows) : board(boardFrom(rows)) {}

    // The whole run entry over the lines; a debug run gets its presses from host.presses.
    RunOutcome run(const std::vector<std::string>& lines, RunMode mode = RunMode::Normal);

    Board board;
    Program program;
    RunState state;
    RecordingHost host{state, board};
    Random random{1};
};

} // namespace kuzbrik::testing
