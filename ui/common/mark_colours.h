// The colours of a task's progress mark, the same in the task chooser and in the class's table: solved
// green, partly orange, tried red, not started grey; dark enough to read on white and on their background.
#pragma once

#include "classroom/progress.h"

#include <QColor>

namespace kuzbrik {

QColor markColour(classroom::TaskMark mark);     // the symbol's colour
QColor markBackground(classroom::TaskMark mark); // a table cell's background behind it

} // namespace kuzbrik
