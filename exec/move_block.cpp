#include "exec/move_block.h"

namespace kuzbrik {

MoveBlock whatBlocks(const Board& board, char direction) {
    MoveBlock block;
    block.direction = direction;
    block.stop = {board.posX, board.posY};
    int x = board.posX + stepX(direction);
    int y = board.posY + stepY(direction);
    if (!onField(x, y)) {
        block.cause = BlockCause::Edge;
        return block;
    }
    if (board.pole[x][y].kind == kWall) {
        block.cause = BlockCause::Wall;
        return block;
    }
    block.cube = {x, y};
    block.cubeKind = board.pole[x][y].kind;
    while (onField(x, y) && board.pole[x][y].kind != kWall && board.pole[x][y].kind != kFree) {
        ++block.cubes;
        x += stepX(direction);
        y += stepY(direction);
    }
    // A free cell behind the cubes would have let them be pushed: the move was not blocked at all.
    if (onField(x, y) && board.pole[x][y].kind == kFree) {
        block.cause = BlockCause::None;
        return block;
    }
    block.cause = onField(x, y) ? BlockCause::CubeAtWall : BlockCause::CubeAtEdge;
    return block;
}

} // namespace kuzbrik
