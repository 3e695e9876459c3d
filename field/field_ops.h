// The operations that rebuild the working field `pole` from the task's field `taskPole`.
#pragma once

#include "field/board.h"
#include "field/chooser.h"
#include "field/random.h"

namespace kuzbrik {

// The board shown before any task is loaded: all free cells with letter "q", the start cell at
// (1, 1), facing up, then reset.
void startupField(Board& board);

// Puts the task back on the working field exactly as loaded (open choices still visible), with no
// animation offsets and the executor facing up. posX, posY and startCount stay as they are.
// Refusing the reset while a program runs is the caller's duty: the board knows nothing of runs.
void resetField(Board& board);

// Makes one concrete variant of the task in `pole`: every '9' gets one of its listed colours 1..4,
// every region of hidden cells gets exactly one gray cube and walls elsewhere, and one start cell,
// chosen uniformly, becomes the executor's place (posX, posY). Does not touch the heading.
// The chooser is asked, in this order: each '9' cell in scan order for one of its candidate colours,
// each region (met in scan order at its first hidden cell) for the one of its hidden cells that
// becomes the gray cube, then for one of the start cells. A Random gives uniform choices.
void instantiateField(Board& board, Chooser& chooser);

// Marks the group of wall blocks and hidden cells 8-connected to (x, y): hidden cells become '/',
// wall blocks 's'. Coordinates 0 and 9 (the border) stop the marking.
void markRegion(Grid& grid, int x, int y);

} // namespace kuzbrik
