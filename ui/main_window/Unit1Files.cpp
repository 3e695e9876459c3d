// The main window's program file commands "Новый", "Открыть...", "Сохранить..." (in the editor's
// right-click menu and in "Алгоритм"), and the tale check made at every task load.
#include "files/paths.h"
#include "files/program_file.h"
#include "files/tale_file.h"
#include "ui/common/dialogs.h"
#include "ui/lesson/Unit2.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/Unit8.h"
#include "ui/main_window/program_dialogs.h"
#include "ui/main_window/unsaved_text.h"
#include "ui/main_window/windows.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>

namespace kuzbrik {
namespace {

std::string localPath(const QString& chosen) {
    return QFile::encodeName(chosen).toStdString();
}

} // namespace

// Both copies of a command run one handler. Esc on the main window opens the task chooser, as its
// cancel button would, except in the editor, which keeps the key for itself.
void TForm1::connectFileCommands() {
    const std::pair<const char*, void (TForm1::*)()> commands[] = {
        {"N3", &TForm1::N3Click},  {"N57", &TForm1::N3Click}, {"N1", &TForm1::N1Click},
        {"N58", &TForm1::N1Click}, {"N2", &TForm1::N2Click},  {"N59", &TForm1::N2Click},
    };
    for (const auto& [name, handler] : commands) {
        if (QAction* item = findChild<QAction*>(QString::fromLatin1(name))) {
            connect(item, &QAction::triggered, this, handler);
        }
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (focusWidget() != Memo1) {
            BitBtn1Click();
        }
    });
}

void TForm1::N3Click() {
    windows_.clearQuestion().open();
}

// The working folder stays as it is: the dialog is given the programs folder, never made to enter it.
void TForm1::N1Click() {
    const FileDialogSettings settings = openProgramDialog(session_.dataDir);
    const QString chosen = dialogs::openFileName(this, settings.title, settings.folder, settings.filter);
    if (chosen.isEmpty()) {
        return;
    }
    const LinesResult read = readProgramFile(localPath(chosen));
    if (!read.ok()) {
        dialogs::message(this, QString::fromStdString(read.error()));
        return;
    }
    setEditorLines(read.value());
    unsaved_->markSaved();
}

void TForm1::N2Click() {
    const FileDialogSettings settings = saveProgramDialog(session_.dataDir);
    const QString chosen = dialogs::saveFileName(this, settings.title, settings.folder, settings.filter);
    if (chosen.isEmpty()) {
        return;
    }
    const Status written = writeProgramFile(withDefaultExtension(localPath(chosen)), editorLines());
    if (!written.ok()) {
        dialogs::message(this, QString::fromStdString(written.error()));
        return;
    }
    unsaved_->markSaved();
}

void TForm1::Loadtale(const std::string& taskName) {
    const std::optional<std::string> path = talePath(session_.dataDir, taskName);
    taleAvailable_ = path.has_value() && isRegularFile(*path);
}

} // namespace kuzbrik
