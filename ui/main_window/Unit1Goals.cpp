// The main window's task goals: the goal verdict a run leaves in the status line, and the check of a
// program on every variant of the task with the replay of the first variant that fails.
#include "field/variants.h"
#include "ui/common/controls.h"
#include "ui/common/dialogs.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/windows.h"
#include "ui/teacher/Unit13.h"
#include "ui/teacher/task_editor.h"
#include "verify/check_all.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressDialog>

namespace kuzbrik {
namespace {

constexpr int kProgressSteps = 1000;
constexpr int kProgressDelayMs = 400; // a check that ends sooner shows no progress window

} // namespace

// A faulty goal file is reported and the task works on as if it had none.
void TForm1::loadGoal(const std::string& taskName) {
    goalFile_ = loadTaskGoal(session_.dataDir, taskName);
    if (!goalFile_.errors.empty()) {
        QStringList lines;
        for (const std::string& error : goalFile_.errors) {
            lines << QString::fromStdString(error);
        }
        dialogs::message(this, lines.join(QLatin1Char('\n')));
    }
    showpole(session_.board.heading); // the new goal on the board
}

const Goal* TForm1::taskGoal() const {
    return goalFile_.goal ? &*goalFile_.goal : nullptr;
}

// The line says what is wrong on the board now; the condition as the teacher wrote it is its tooltip.
void TForm1::showVerdict(const std::string& text, StatusColour colour, const std::string& condition) {
    setStatus(QString::fromStdString(text), statusColour(colour));
    celebrateIfSolved(text);
    if (!condition.empty()) {
        Label1->setToolTip(plainToolTip(QString::fromStdString(condition)));
    }
    showGoalVerdicts(text, condition);
}

// "Проверить на всех вариантах": the program runs without a window on a copy of the task; neither the
// editor nor the board changes. A failing variant can then be watched on the board.
void TForm1::checkAllVariantsClick() {
    if (const std::optional<CheckReport> report = checkEditorProgram()) {
        reportCheck(*report);
    }
}

std::optional<CheckReport> TForm1::checkEditorProgram() {
    if (!runs_->idle()) {
        return std::nullopt;
    }
    if (session_.assets.name.empty()) {
        dialogs::message(this, QStringLiteral("Сначала выберите задачу кнопкой «Задача»: без задачи "
                                              "проверять программу не на чем."));
        return std::nullopt;
    }
    if (!goalFile_.goal) {
        dialogs::message(this, QStringLiteral("У этой задачи нет цели: проверить программу нельзя."));
        return std::nullopt;
    }
    QProgressDialog progress(QStringLiteral("Проверяю программу на всех вариантах..."),
                             QStringLiteral("Остановить"), 0, kProgressSteps, this);
    progress.setObjectName(QStringLiteral("checkProgress"));
    progress.setWindowTitle(QStringLiteral("Проверка"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    CheckHooks hooks;
    hooks.progress = [&progress](long long done, long long total) {
        progress.setValue(total > 0 ? static_cast<int>(done * kProgressSteps / total) : kProgressSteps);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    const CheckReport report = checkAllVariants(session_.board, *goalFile_.goal, editorLines(), {}, hooks);
    progress.reset();
    return report;
}

void TForm1::reportCheck(const CheckReport& report) {
    QString text = QString::fromStdString(checkSummaryText(report));
    if (!report.programProblem.empty()) {
        text += QStringLiteral("\n") + QString::fromStdString(report.programProblem);
    }
    if (!report.firstFailure || !report.programProblem.empty() || report.cancelled) {
        dialogs::message(this, text);
        return;
    }
    const QString variant = QString::fromStdString(variantText(report.firstFailure->variant));
    text += QStringLiteral("\nПервый такой вариант: %1. %2")
                .arg(variant, QString::fromStdString(report.firstFailure->reason));
    if (dialogs::offer(this, QStringLiteral("Проверка"), text,
                       QStringLiteral("Показать вариант %1").arg(variant), QStringLiteral("Закрыть"))) {
        replayVariant(report.firstFailure->variant);
    }
}

// The pupil's program on one variant, animated like "Пуск".
void TForm1::replayVariant(VariantNumber variant) {
    VariantChooser chooser(variant);
    runs_->start(RunMode::Normal, chooser);
}

void TForm1::taskEditorClick() {
    windows_.password().open(PasswordPurpose::TaskEditor);
}

// Made once and kept, like every other window; the task folder is read again at every showing.
void TForm1::openTaskEditor() {
    if (taskEditor_ == nullptr) {
        taskEditor_ = new TaskEditor(session_.dataDir, sprites_, this);
    }
    taskEditor_->prepareToShow(session_.assets.name);
    taskEditor_->show();
    taskEditor_->raise();
}

} // namespace kuzbrik
