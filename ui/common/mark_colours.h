// The colours of a task's progress mark, the same in the task chooser and in the class's table: solved
// green, partly orange, tried red, not started grey; each keeps at least 4.5:1 against white and against its
// table background, so a pupil who sees poorly can read them in either view.
#pragma once

#include "classroom/progress.h"

#include <QColor>

namespace kuzbrik {

QColor markColour(classroom::TaskMark mark);     // the symbol's colour
QColor markBackground(classroom::TaskMark mark); // a table cell's background behind it

} // namespace kuzbrik
