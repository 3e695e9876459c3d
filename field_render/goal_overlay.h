// What a task's goal asks, drawn over the board picture that showpole() made: faint before and
// during a run, and after a run each condition in green where it held and in red where it failed.
#pragma once

#include "field/board.h"
#include "field_render/sprites.h"
#include "verify/goal.h"

#include <QImage>
#include <QRgb>
#include <vector>

namespace kuzbrik {

// The colours of a judged condition: bright enough to stand apart from green and red cubes.
inline constexpr QRgb kGoalHeldColour = qRgb(0, 200, 0);
inline constexpr QRgb kGoalFailedColour = qRgb(230, 0, 40);

struct GoalOverlay {
    // The scale and colour marks the board picture was drawn with (FieldDrawing).
    double scale = 1.0;
    bool colourMarks = false;
    // Where "the executor is back on its start" points: the cell a run started on, or before a run
    // every cell it may start on (boardStartPlaces).
    std::vector<Place> starts;
    // After a run, whether each condition of the goal held, in the goal's order; empty (or of
    // another length) draws the goal faintly, unjudged.
    std::vector<bool> held;
    // The board the picture shows: where a cube must lie on a cell that holds something else now,
    // a small cube in its corner shows it instead of a translucent one over the whole cell.
    const Board* board = nullptr;
};

// Draws `goal` onto `picture`, a board picture of the overlay's scale. The executor's target cell
// shows an outline of the executor's sprite, a cell that must hold something a translucent cube (or
// a frame for an empty cell), an area with a count a thin frame with the count in a corner, and a
// word its letters on their cells. Cells stay visible beneath everything.
void drawGoalOverlay(QImage& picture, const Goal& goal, const Sprites& sprites, const GoalOverlay& overlay);

// The cells a run on this board may start from: its start cells, or the executor's cell when the
// board shows none.
std::vector<Place> boardStartPlaces(const Board& board);

} // namespace kuzbrik
