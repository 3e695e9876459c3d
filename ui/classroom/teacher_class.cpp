// The two doors the main window's «Класс» menu opens: making a class and watching its progress.
#include "ui/classroom/teacher_class.h"

#include "ui/classroom/create_class_dialog.h"
#include "ui/classroom/progress_window.h"

#include <QWidget>

namespace kuzbrik::ui {

QString createClassDialog(QWidget* parent, const QString& workingFolder) {
    CreateClassDialog dialog(workingFolder, parent);
    dialog.exec();
    return dialog.createdFolder();
}

void showClassProgress(QWidget* parent, const QString& classDir, const ReplayHandler& replay) {
    ClassProgressWindow* window = nullptr;
    if (parent != nullptr) {
        window = parent->findChild<ClassProgressWindow*>(QStringLiteral("classProgress"),
                                                         Qt::FindDirectChildrenOnly);
    }
    if (window == nullptr) {
        window = new ClassProgressWindow(classDir, replay, parent);
        if (parent == nullptr) {
            window->setAttribute(Qt::WA_DeleteOnClose);
        }
    } else {
        window->setClass(classDir);
        window->setReplayHandler(replay);
    }
    window->showInFront();
}

} // namespace kuzbrik::ui
