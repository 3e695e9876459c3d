// The teacher's class windows, opened from the main window's «Класс» menu once the password was given.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace kuzbrik::ui {

// «Создать класс...»: asks for the new class folder, its title and which tasks of the working folder
// it takes (copied or referred to), then makes it. Gives the class folder, or empty when cancelled or
// when it failed (the message was shown).
QString createClassDialog(QWidget* parent, const QString& workingFolder);

// What the teacher asked to see on the main window's board: a pupil's hand-in of a task run on one
// variant of it (the first that fails).
struct ReplayRequest {
    QString dataDir; // the class's task set
    QString task;
    QStringList program; // the hand-in's lines
    long long variant = 0;
    QString pupil; // for the status line: whose program it is
};
using ReplayHandler = std::function<void(const ReplayRequest&)>;

// «Успеваемость»: the table of the class (pupils x tasks), refreshed by itself while it is open,
// with exports. One window per main window; showing it again brings it to the front.
void showClassProgress(QWidget* parent, const QString& classDir, const ReplayHandler& replay);

} // namespace kuzbrik::ui
