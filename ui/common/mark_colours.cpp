/*
 * Two switches map each task mark to a symbol colour and a cell background; NotStarted breaks out
 * of each switch to the grey pair returned after it.
 */
#include "ui/common/mark_colours.h"

namespace kuzbrik {

using classroom::TaskMark;

QColor markColour(TaskMark mark) {
    switch (mark) {
    case TaskMark::Solved:
        return QColor(0, 110, 0);
    case TaskMark::Partly:
        return QColor(160, 75, 0);
    case TaskMark::Tried:
        return QColor(180, 0, 0);
    case TaskMark::NotStarted:
        break;
    }
    // Any mark value no case returns for also ends here.
    return QColor(100, 100, 100);
}

QColor markBackground(TaskMark mark) {
    switch (mark) {
    case TaskMark::Solved:
        return QColor(214, 245, 214);
    case TaskMark::Partly:
        return QColor(255, 232, 196);
    case TaskMark::Tried:
        return QColor(252, 218, 218);
    case TaskMark::NotStarted:
        break;
    }
    return QColor(242, 242, 242);
}

} // namespace kuzbrik
