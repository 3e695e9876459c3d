// Stand-ins for the teacher's class windows until their own implementation is in: nothing is shown.
#include "ui/classroom/teacher_class.h"

namespace kuzbrik::ui {

QString createClassDialog(QWidget* /*parent*/, const QString& /*workingFolder*/) {
    return QString();
}

void showClassProgress(QWidget* /*parent*/, const QString& /*classDir*/, const ReplayHandler& /*replay*/) {}

} // namespace kuzbrik::ui
