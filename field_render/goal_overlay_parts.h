// The pieces the goal overlay is drawn from, shared by its two sources.
#pragma once

#include "field_render/sprites.h"
#include "verify/goal.h"

#include <QImage>
#include <QRgb>

namespace kuzbrik {

// The ink of what the goal asks, where no cube's own colour says it: a violet no cube has.
inline constexpr QRgb kGoalInk = qRgb(120, 0, 180);

// The scale showpole() draws at for a requested one.
double goalOverlayScale(double scale);

// Blends translucent cubes for the cells that must hold one and letters for the words, drawn as the
// board draws its cells, into `picture`.
void blendGoalGhosts(QImage& picture, const Goal& goal, const Sprites& sprites, double scale,
                     bool colourMarks);

} // namespace kuzbrik
