// Conditions about the executor's surroundings.
#pragma once

#include "exec/run_context.h"

namespace kuzbrik {

enum class LookOutcome { Found, NoneSeen, SeveralSeen };

struct LookResult {
    LookOutcome outcome = LookOutcome::NoneSeen;
    int colour = 0; // 1 green, 2 blue, 3 red, 4 yellow when Found
};

// The one coloured cube among the four side neighbours of the executor, looked at up, right,
// down, left. Two coloured cubes are "several" even when they have the same colour.
LookResult lookAround(const Board& board);

// A condition code (condition_codes.h) against the working field. A cube condition with no single coloured
// cube beside the executor ends the run with a red message and counts as true. Code 0 and unknown codes are
// false.
bool testCondition(RunContext& run, int code);

// The condition of an "если" or "пока" block, its connective kSingleCondition, kAnd or kOr. The
// second condition is tested only when the first does not already decide.
bool testCompound(RunContext& run, int cond1, int connective, int cond2);

} // namespace kuzbrik
