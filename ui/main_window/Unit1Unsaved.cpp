// The main window's side of keeping the pupil's unsaved text: the warning when it cannot be kept, the
// task load a restored text asks for, and the notes about the editor under the status line.
#include "field_render/task_loader.h"
#include "ui/classroom/pupil_class.h"
#include "ui/common/dialogs.h"
#include "ui/editor/program_editor.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/unsaved_text.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

namespace kuzbrik {

// Said once: typing on without the safety net is the pupil's choice, but it must be known.
void TForm1::connectUnsavedText() {
    connect(unsaved_, &UnsavedText::cannotKeep, this, [this](const QString& reason) {
        dialogs::message(this, QStringLiteral("Набранная программа не сохраняется на случай сбоя. ") +
                                   reason + QLatin1Char('.'));
    });
    connect(Memo1->document(), &QTextDocument::contentsChanged, this, [this] {
        if (editorNoteShown_) {
            editorNoteShown_ = false;
            showExplanation(QString());
        }
    });
}

QPlainTextEdit& TForm1::programEditor() {
    return *Memo1;
}

// A task of the joined class comes from the class's task set, as the chooser loads it.
Status TForm1::loadTaskNamed(const std::string& task) {
    if (class_->joined()) {
        const std::vector<std::string>& tasks = class_->folder().tasks;
        if (std::find(tasks.begin(), tasks.end(), task) != tasks.end()) {
            return loadTaskFrom(class_->folder().dataDir, task);
        }
    }
    const Result<LoadedTask> load = loadTask(session_.dataDir, task, session_.board, session_.assets);
    if (!load.ok()) {
        return Status::failure(load.error());
    }
    taskLoaded(task, load.value().oldFormat);
    return Done{};
}

void TForm1::showEditorNote(const QString& text) {
    showExplanation(text);
    editorNoteShown_ = true;
}

} // namespace kuzbrik
