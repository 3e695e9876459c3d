// Random task fields and the promises every run keeps, for the seeded random-program test and the
// run fuzzer.
#pragma once

#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "field/board.h"
#include "field/random.h"

#include <string>

namespace kuzbrik::testing {

// A task field with cubes, walls, hidden cells, cubes of unknown colour, an unknown character and
// one to three start cells, ready for instantiateField.
Board randomTaskBoard(Random& random);

// The first broken promise of a finished run, or "" when all hold: the run has ended, the executor
// stands on a free cell of the field, a move neither makes nor loses cubes, the headless run left no
// animation offsets, and the status line is empty or holds a message the system knows.
std::string brokenRunPromise(const Board& instantiated, const Board& after, const RunState& state,
                             const HeadlessHost& host, const RunOutcome& outcome);

} // namespace kuzbrik::testing
