// The pieces the goal overlay is drawn from, shared by its two sources.
#pragma once

#include "field/board.h"
#include "field_render/sprites.h"
#include "verify/goal.h"

#include <QImage>
#include <QRgb>

namespace kuzbrik {

// The ink of what the goal asks, where no cube's own colour says it: a violet no cube has.
inline constexpr QRgb kGoalInk = qRgb(120, 0, 180);

// The scale showpole() draws at for a requested one.
double goalOverlayScale(double scale);

struct GoalGhostsDrawing {
    const Sprites& sprites;
    double scale = 1.0;
    bool colourMarks = false;
    const Board* board = nullptr; // what the cells hold now; none counts every cell as free
};

// Blends translucent cubes for the cells that must hold one and letters for the words, drawn as the
// board draws its cells, into `picture`; a cell that holds something now gets a small cube in its
// corner instead.
void drawGoalGhosts(QImage& picture, const Goal& goal, const GoalGhostsDrawing& drawing);

} // namespace kuzbrik
