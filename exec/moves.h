// The executor's moves: counting the way ahead, one committed step, the animated move of a
// program and the move statement with its failure.
#pragma once

#include "exec/run_context.h"
#include "field/board.h"

namespace kuzbrik {

// Pixels of a cell side in the field picture; a step is animated in kCellPixels / moveSpeed frames.
inline constexpr int kCellPixels = 35;

// The number of steps the executor can make in the direction, pushing included: the free cells
// between it and the first wall block or the edge. Reads only.
int howmany(const Board& board, char direction);

// One step, no drawing: the row ahead slides one cell into the nearest free cell and the executor
// advances. Does nothing when no step is possible (callers check with howmany first).
void shiftStep(Board& board, char direction);

// Frames of one animated step: 35 div moveSpeed; none for a speed of 0 or less, which cannot
// animate, and none above 35.
int framesPerStep(int moveSpeed);

// Turns the executor to the direction and makes n steps (n <= howmany), drawing each frame through
// the host. Returns early, leaving the offsets as last drawn, when runActive is cleared.
void moveExecutor(RunContext& run, char direction, int n);

// A move statement: the whole move, or as far as the way is free followed by a red message that
// ends the run.
void executeMove(RunContext& run, char direction, int n);

} // namespace kuzbrik
