// A board, a program and a recording host for executor tests, with the board drawn as text.
#pragma once

#include "exec/run_program.h"
#include "recording_host.h"

#include <string>
#include <vector>

namespace kuzbrik::testing {

// Eight rows y = 1..8, each eight cell codes x = 1..8. 'A' marks the executor's cell (a start cell
// in the task, a free cell on the working field).
using Rows = std::vector<std::string>;

// An empty field with the executor at (x, y).
Rows emptyRows(int x, int y);

// Both grids from the rows; the executor stands on the first 'A'.
Board boardFrom(const Rows& rows);

// The eight cell codes of row y of the working field.
std::string rowOf(const Board& board, int y);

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
