// The statement executor: runs the lines of a translated program between two listing indexes.
#pragma once

#include "exec/run_context.h"

namespace kuzbrik {

// Executes the lines strictly between `first` and `last`; the two bounding lines are fetched,
// shown and waited on in a debug run, but not executed. Every loop pass, branch and procedure call
// is a nested call. Returns when the range is done or as soon as runActive is found clear.
void runRange(RunContext& run, int first, int last);

} // namespace kuzbrik
