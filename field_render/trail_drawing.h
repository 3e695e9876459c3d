// The executor's trail drawn faintly over a board picture: a dot on every cell it stood on, and a
// line with an arrowhead from each cell towards every direction it left the cell in.
#pragma once

#include "field/trail.h"

#include <QImage>

namespace kuzbrik {

// `picture` is a board picture of 280 * scale pixels, as showpole draws it.
void drawTrail(QImage& picture, const Trail& trail, double scale);

} // namespace kuzbrik
