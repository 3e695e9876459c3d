/*
 * Moves the executor over the board, pushing the row of cubes ahead into the nearest free cell.
 * howmany measures the way, shiftStep commits one step, moveExecutor animates steps through the
 * host, and executeMove ends the run with a blocked-move message when fewer steps are possible
 * than asked.
 */
#include "exec/moves.h"

#include "exec/host_calls.h"
#include "exec/move_block.h"

#include <string>

namespace kuzbrik {
namespace {

bool isVertical(char direction) {
    return direction == 'u' || direction == 'd';
}

// The offset along the motion, the one a frame sets and a committed step clears.
int& offsetAlong(TCell& cell, char direction) {
    return isVertical(direction) ? cell.dy : cell.dx;
}

bool isDirection(char direction) {
    return stepX(direction) != 0 || stepY(direction) != 0;
}

// Draws the executor and the row ahead `pixels` away from their cells towards the direction.
void setFrameOffsets(Board& board, char direction, int pixels) {
    // Up and left draw towards smaller coordinates, so their pixels are negated. Every non-free
    // cell between the executor and the first free cell or the edge takes the same offset, so the
    // pushed row moves with the executor.
    const int signedPixels = (direction == 'u' || direction == 'l') ? -pixels : pixels;
    (isVertical(direction) ? board.posDY : board.posDX) = signedPixels;
    int x = board.posX + stepX(direction);
    int y = board.posY + stepY(direction);
    while (onField(x, y) && board.pole[x][y].kind != kFree) {
        offsetAlong(board.pole[x][y], direction) = signedPixels;
        x += stepX(direction);
        y += stepY(direction);
    }
}

MessageId blockedMove(char direction) {
    switch (direction) {
    case 'u':
        return MessageId::BlockedUp;
    case 'd':
        return MessageId::BlockedDown;
    case 'l':
        return MessageId::BlockedLeft;
    default:
        return MessageId::BlockedRight;
    }
}

// One step of moveExecutor. False when a stop was noticed.
bool animateStep(RunContext& run, char direction, int frames) {
    for (int k = 1; k <= frames; ++k) {
        host::stepPause(run);
        // A stop noticed after the pause returns before this frame is drawn and before the step is
        // committed.
        if (!run.state.runActive) {
            return false;
        }
        setFrameOffsets(run.board, direction, k * run.state.moveSpeed);
        host::redraw(run);
        host::processPendingMessages(run);
    }
    // With no frames (speed 0, speed above 35, or a host without a picture), the step is committed
    // at once and the stop is checked only here.
    shiftStep(run.board, direction);
    return run.state.runActive;
}

} // namespace

int howmany(const Board& board, char direction) {
    if (!isDirection(direction)) {
        return 0;
    }
    int x = board.posX;
    int y = board.posY;
    int count = 0;
    while (onField(x, y) && board.pole[x][y].kind != kWall) {
        x += stepX(direction);
        y += stepY(direction);
        // Free cells anywhere ahead up to the first wall are counted, not only neighbouring ones:
        // executor, cube, free, free, wall gives 2, since the cube can be pushed twice.
        if (board.pole[x][y].kind == kFree) {
            ++count;
        }
    }
    return count;
}

void shiftStep(Board& board, char direction) {
    if (howmany(board, direction) < 1) {
        return;
    }
    const int dx = stepX(direction);
    const int dy = stepY(direction);
    int x = board.posX + dx;
    int y = board.posY + dy;
    while (board.pole[x][y].kind != kFree) {
        x += dx;
        y += dy;
    }
    // Walk back from the free cell, each cell taking the record of the one nearer the executor.
    while (x != board.posX || y != board.posY) {
        TCell& cell = board.pole[x][y];
        // Direction r, executor at x 2, cube at 3, first free cell at 4: cell 4 takes the cube,
        // cell 3 takes the executor's own cell record, and posX becomes 3.
        cell = board.pole[x - dx][y - dy];
        offsetAlong(cell, direction) = 0;
        x -= dx;
        y -= dy;
    }
    board.posX += dx;
    board.posY += dy;
}

int framesPerStep(int moveSpeed) {
    return moveSpeed > 0 ? kCellPixels / moveSpeed : 0;
}

void moveExecutor(RunContext& run, char direction, int n) {
    host::stepPause(run);
    run.board.heading = direction;
    const int frames = host::drawsFrames(run) ? framesPerStep(run.state.moveSpeed) : 0;
    for (int i = 0; i < n; ++i) {
        if (!animateStep(run, direction, frames)) {
            return;
        }
    }
    run.board.posDX = 0;
    run.board.posDY = 0;
    host::redraw(run);
}

void executeMove(RunContext& run, char direction, int n) {
    const int possible = howmany(run.board, direction);
    // An n of 0 or less also takes this branch: the executor only turns and is redrawn.
    if (n <= possible) {
        moveExecutor(run, direction, n);
        return;
    }
    moveExecutor(run, direction, possible);
    if (!run.state.runActive) {
        return;
    }
    // A run stopped during the partial move gets no message. Otherwise, for n 5 with 3 possible,
    // the executor moves 3, lastBlock records 5 asked and 3 made, and the text ends with 5 and a
    // quote.
    run.state.lastBlock = whatBlocks(run.board, direction);
    run.state.lastBlock.asked = n;
    run.state.lastBlock.made = possible;
    const MessageId id = blockedMove(direction);
    endRunWithMessage(run, id, std::string(messageText(id)) + std::to_string(n) + "\"");
}

} // namespace kuzbrik
