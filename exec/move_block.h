// What stopped a move: the executor's moves record it when a move cannot be made in full, so that
// the explanation beside the message names the one cause instead of every possible one.
#pragma once

#include "field/board.h"

namespace kuzbrik {

enum class BlockCause {
    None,       // no move was stopped
    Wall,       // a wall stands right ahead
    Edge,       // the executor stands at the edge of the field
    CubeAtWall, // the cubes ahead cannot be pushed: a wall stands behind the last of them
    CubeAtEdge, // the cubes ahead cannot be pushed: the last of them stands at the edge
};

struct MoveBlock {
    BlockCause cause = BlockCause::None;
    char direction = 'u';
    int asked = 0; // the steps the statement asked for
    int made = 0;  // the steps made before the way was blocked
    Place stop;    // where the executor stopped
    Place cube;    // the cube right ahead (CubeAtWall, CubeAtEdge)
    char32_t cubeKind = 0;
    int cubes = 0; // the cubes in a row ahead, the first included
};

// Why no further step can be made in the direction from where the executor stands now.
MoveBlock whatBlocks(const Board& board, char direction);

} // namespace kuzbrik
