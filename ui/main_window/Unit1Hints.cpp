// The main window's hint and tale buttons: the hint demonstration with its counter, saving the
// editor's program as a hint, and showing the task's tale.
#include "files/hint_file.h"
#include "files/paths.h"
#include "files/tale_file.h"
#include "ui/classroom/pupil_class.h"
#include "ui/common/dialogs.h"
#include "ui/editor/program_view.h"
#include "ui/editor/program_view_delegate.h"
#include "ui/lesson/Unit10.h"
#include "ui/lesson/Unit9.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/windows.h"
#include "ui/teacher/Unit13.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

namespace kuzbrik {
namespace {

const QString kNoHint = QStringLiteral("К этой задаче нет подсказки.");
const QString kNoTale = QStringLiteral("Нет сказки для этой задачи.");

} // namespace

// "Подсказка": the hint program runs on a fresh field while the editor keeps showing the pupil's own
// program; the hint window's "Закрыть" ends it.
void TForm1::BitBtn6Click() {
    if (!runs_->idle()) {
        return;
    }
    resetField();
    const std::optional<std::string> path = hintFilePath(session_.dataDir, taskName());
    if (!path || !isRegularFile(*path)) {
        dialogs::message(this, kNoHint);
        return;
    }
    ++hintCount_;
    class_->hintWatched(session_.assets.name); // handed in with the task's next hand-in
    Label5->setText(QString::number(hintCount_));
    Label5->adjustSize();
    nameHintCounter();
    windows_.hintDemonstration().open();
    const std::optional<std::vector<std::string>> lines = Loadhint(*path);
    if (!lines) {
        return; // the demonstration window stays for "Закрыть", as after any failed hint
    }
    runs_->startHint(*lines, session_.random);
}

std::optional<std::vector<std::string>> TForm1::Loadhint(const std::string& path) {
    ListBox1->clear();
    const LinesResult hint = readHintFile(path);
    if (!hint.ok()) {
        dialogs::message(this, QString::fromStdString(hint.error()));
        return std::nullopt;
    }
    fillProgramView(ListBox1, hint.value());
    return hint.value();
}

// Stops at once; the field is rebuilt only when the stopped run has returned to the run entry.
void TForm1::closeHint() {
    runs_->closeHint();
}

void TForm1::showHintProgram(const std::vector<std::string>& lines) {
    hideTimeline();
    fillProgramView(ListBox1, lines);
    SpeedButton1->setChecked(true);
}

// The run buttons are already back; the field, the window and the hint window follow.
void TForm1::hintDemoEnded() {
    resetField();
    setMainEnabled(true);
    windows_.hintDemonstration().hide();
}

// The teacher's door to saving hints; the main window stays usable meanwhile.
void TForm1::N61Click() {
    windows_.password().open();
}

void TForm1::N46Click() {
    const std::string name = taskName();
    const QString question = QStringLiteral("Вы хотите сохранить вашу программу как подсказку к задаче %1?")
                                 .arg(QString::fromStdString(name));
    // Asked over the password window, which stays on top while the question waits.
    if (!dialogs::confirm(&windows_.password(), QStringLiteral("Подтверждение"), question)) {
        return;
    }
    const std::optional<std::string> path = hintFilePath(session_.dataDir, name);
    if (!path) {
        dialogs::message(
            this, QString::fromStdString("Не удалось сохранить подсказку: " + checkHintName(name).error()));
        return;
    }
    Savehint(*path);
}

void TForm1::Savehint(const std::string& path) {
    const Status written = writeHintFile(path, editorLinesForHint(Memo1->toPlainText().toStdString()));
    if (!written.ok()) {
        dialogs::message(this, QString::fromStdString(written.error()));
    }
}

// "Сказка": whether the task has a tale was settled when it was loaded (Loadtale). A tale that has
// vanished since is reported by name before anything changes, so the main window stays usable.
void TForm1::BitBtn7Click() {
    const std::optional<std::string> path = talePath(session_.dataDir, taskName());
    if (!taleAvailable_ || !path) {
        dialogs::message(this, kNoTale);
        return;
    }
    const LinesResult tale = readTale(*path);
    if (!tale.ok()) {
        dialogs::message(this, QString::fromStdString(tale.error()));
        return;
    }
    windows_.tale().showTale(taskName(), tale.value());
}

} // namespace kuzbrik
