// «Сдать»: the editor's program is checked on every variant as «Проверить на всех вариантах» does,
// then handed in to the class; a task solved everywhere offers the class's next task. Also the
// teacher's replay of a hand-in on the board, and task loads from another folder.
#include "field/variants.h"
#include "field_render/task_loader.h"
#include "ui/classroom/pupil_class.h"
#include "ui/common/controls.h"
#include "ui/common/dialogs.h"
#include "ui/editor/program_editor.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/unsaved_text.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace kuzbrik {
namespace {

QString handInResultText(long long passed, long long total) {
    if (total > 0 && passed == total) {
        return QStringLiteral("Сдано: решено на всех вариантах (%1)").arg(total);
    }
    if (passed == 0) {
        return QStringLiteral("Сдано: не решено ни на одном из %1 вариантов").arg(total);
    }
    return QStringLiteral("Сдано: решено на %1 из %2 вариантов").arg(passed).arg(total);
}

} // namespace

void TForm1::handInClick() {
    // The check turns the event loop before its progress window shows: a second press waits for none.
    if (!runs_->idle() || handingIn_) {
        return;
    }
    if (!class_->joined()) {
        dialogs::message(this,
                         QStringLiteral("Чтобы сдавать программы, присоединитесь к классу: меню «Класс» → "
                                        "«Присоединиться к классу...»."));
        return;
    }
    if (session_.assets.name.empty()) {
        dialogs::message(this,
                         QStringLiteral("Сначала выберите задачу кнопкой «Задача» и напишите программу: "
                                        "сдаётся программа загруженной задачи."));
        return;
    }
    if (Memo1->document()->isEmpty()) {
        dialogs::message(this, QStringLiteral("Редактор пуст: сдавать нечего."));
        return;
    }
    // What was checked is what is handed in, whatever is typed while the check runs.
    const std::string task = session_.assets.name;
    const std::vector<std::string> program = editorLines();
    handingIn_ = true;
    const std::optional<CheckReport> report = checkEditorProgram();
    handingIn_ = false;
    if (!report) {
        return;
    }
    if (report->cancelled) {
        setStatus(QStringLiteral("Проверка остановлена: программа не сдана"),
                  statusColour(StatusColour::Red));
        return;
    }
    reportHandIn(*report, task, program);
}

// A hand-in that could not be written changes nothing: the program stays in the editor and in the
// unsaved-text store, and the next «Сдать» tries again.
void TForm1::reportHandIn(const CheckReport& report, const std::string& task,
                          const std::vector<std::string>& program) {
    unsaved_->flush();
    const PupilClass::HandInOutcome outcome = class_->handIn(task, program, report.passed, report.planned);
    if (!outcome.file.ok()) {
        dialogs::message(this, QStringLiteral("Программа не сдана: %1.\nОна осталась в редакторе; сдайте её "
                                              "ещё раз, когда папка класса снова будет доступна.")
                                   .arg(QString::fromStdString(outcome.file.error())));
        return;
    }
    QString text = handInResultText(report.passed, report.planned);
    const bool solved = report.planned > 0 && report.passed == report.planned;
    setStatus(text, statusColour(solved ? StatusColour::Teal : StatusColour::Red));
    if (!report.programProblem.empty()) {
        text += QLatin1Char('\n') + QString::fromStdString(report.programProblem);
    } else if (report.firstFailure) {
        text += QStringLiteral("\nПервый нерешённый вариант: %1. %2")
                    .arg(QString::fromStdString(variantText(report.firstFailure->variant)),
                         QString::fromStdString(report.firstFailure->reason));
    }
    if (!outcome.progressProblem.empty()) {
        text += QLatin1Char('\n') + QString::fromStdString(outcome.progressProblem);
    }
    const std::optional<std::string> next = solved ? class_->nextTask(task) : std::nullopt;
    if (!next) {
        dialogs::message(this, text);
        return;
    }
    if (dialogs::offer(this, QStringLiteral("Сдано"), text, QStringLiteral("Следующая задача"),
                       QStringLiteral("Закрыть"))) {
        offerNextTask(*next);
    }
}

void TForm1::offerNextTask(const std::string& task) {
    const Status loaded = loadTaskFrom(class_->folder().dataDir, task);
    if (!loaded.ok()) {
        dialogs::message(this, QString::fromStdString(loaded.error()));
    }
}

// The folder becomes the session's only when the task loaded from it.
Status TForm1::loadTaskFrom(const std::string& dataDir, const std::string& task) {
    const Result<LoadedTask> load = loadTask(dataDir, task, session_.board, session_.assets);
    if (!load.ok()) {
        return Status::failure(load.error());
    }
    session_.dataDir = dataDir;
    taskLoaded(task, load.value().oldFormat);
    return Done{};
}

// Shown in the program view, which is read-only; the editor keeps its text and the unsaved-text store
// its task. The hand-in's task is put on the board first when another one is there.
void TForm1::replayHandIn(const ui::ReplayRequest& request) {
    if (!runs_->idle()) {
        dialogs::message(this,
                         QStringLiteral("Дождитесь конца выполнения программы, потом смотрите сданную."));
        return;
    }
    const std::string task = request.task.toStdString();
    const std::string dataDir = request.dataDir.toStdString();
    if (task != session_.assets.name || dataDir != session_.dataDir) {
        const Result<LoadedTask> load = loadTask(dataDir, task, session_.board, session_.assets);
        if (!load.ok()) {
            dialogs::message(this, QString::fromStdString(load.error()));
            return;
        }
        session_.dataDir = dataDir;
        showLoadedTask(load.value().oldFormat);
        BitBtn6->setEnabled(true);
        Loadtale(task);
    }
    raise();
    activateWindow();
    auto lines = std::make_shared<std::vector<std::string>>();
    for (const QString& line : request.program) {
        lines->push_back(line.toStdString());
    }
    replayLines_ = SharedLines(lines);
    const VariantNumber variant = request.variant > 0 ? request.variant : 1;
    VariantChooser chooser(variant);
    runs_->start(RunMode::Normal, chooser);
    replayLines_.reset();
    showEditorNote(QStringLiteral("На поле — сданная программа: %1, вариант %2. Щёлкните по программе, чтобы "
                                  "вернуться к своей.")
                       .arg(request.pupil, QString::fromStdString(variantText(variant))));
}

} // namespace kuzbrik
