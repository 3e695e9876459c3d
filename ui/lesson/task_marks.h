// The chooser's side of a class: the tasks in the class's order with the folder each comes from, and
// the progress marks beside their names with their legend.
#pragma once

#include "classroom/progress.h"

#include <QColor>
#include <QPixmap>
#include <QString>

#include <string>
#include <vector>

namespace kuzbrik {

struct ChooserTask {
    QString name;
    QString folder; // the task set it loads from
};

// The class's tasks in its order, from the class's task set, then the working folder's other tasks
// in the chooser's usual order.
std::vector<ChooserTask> classTaskList(const std::vector<std::string>& classTasks,
                                       const std::string& classDataDir, const std::string& workingFolder);

// The mark's symbol in its colour, `width` x `height` pixels, for the list's icons.
QPixmap markPicture(const classroom::TaskProgress& progress, int width, int height, double pixelRatio);
// The legend under the list: every mark's symbol in its colour with its words (rich text).
QString marksLegend();

} // namespace kuzbrik
