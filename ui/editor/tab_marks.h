// Faint arrows where a tab stands in a program line. A tab is not a blank in the language, so a line
// indented with one is refused; the arrow lets the pupil see why.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace kuzbrik {

inline const QColor kTabMarkColour(150, 170, 170);

// An arrow across the tab's room, centred in the height of its line.
void drawTabMark(QPainter& painter, const QRectF& room);

} // namespace kuzbrik
