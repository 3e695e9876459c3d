// Marks that tell a cube's colour by its shape, for pupils who cannot tell the board's colours apart:
// green a circle, blue a square, red a triangle, yellow a cross, each white with a black outline.
#pragma once

#include <QImage>
#include <QRectF>
#include <QRgb>

#include <optional>

class QPainter;

namespace kuzbrik {

// Draws the mark of colour digit `digit` (1 green, 2 blue, 3 red, 4 yellow) centred in `area`, its
// size `share` of the area's shorter side. Other digits (gray, no colour) get no mark.
void drawColourMark(QPainter& painter, const QRectF& area, int digit, double share);

// The colour of a cube digit: 1 green, 2 blue, 3 red, 4 yellow, 5 and 6 gray; other digits have none.
std::optional<QRgb> cubeColour(int digit);

// A square of `size` pixels in the colour of `digit` (1..4) with its mark, for a legend of the marks.
QImage colourMarkSample(int digit, int size);

} // namespace kuzbrik
