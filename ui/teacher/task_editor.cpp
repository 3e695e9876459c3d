/*
 * Implements the task editor dialog, which keeps the task being edited in the text fields and in
 * its own state: the cells with their undo and redo stacks, the chosen picture bytes, the parsed
 * goal and the first failing variant. Opening or starting a task fills that state. draft() gathers
 * it into a TaskDraft, and runCheck and showCheck judge the draft and report the result. saveClick
 * writes the task only after the same check passes and, for an existing name, after the teacher
 * confirms. Any edit clears the stored failure, so showFailingVariant works only right after a
 * check that found one.
 */
#include "ui/teacher/task_editor.h"

#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "field/field_ops.h"
#include "field/variants.h"
#include "field_render/jpeg.h"
#include "field_render/showpole.h"
#include "field_render/task_loader.h"
#include "field_render/task_pictures.h"
#include "files/hint_file.h"
#include "files/paths.h"
#include "files/tale_file.h"
#include "text/file_limits.h"
#include "text/lines.h"
#include "text/textfile.h"
#include "ui/board/field_canvas.h"
#include "ui/common/controls.h"
#include "ui/common/dialogs.h"
#include "ui/editor/program_editor.h"
#include "ui/main_window/task_text_box.h"
#include "ui/teacher/teacher_names.h"
#include "verify/goal_parser.h"
#include "verify/task_for_check.h"
#include "verify/variant_runner.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>

namespace kuzbrik {
namespace {

// Splits the field's plain text with splitLines, the same splitting used for the statement, tale
// and solution.
std::vector<std::string> linesOf(const QPlainTextEdit* edit) {
    return splitLines(edit->toPlainText().toStdString());
}

// Joins the lines back with '\n', with no newline after the last line; an empty vector gives an
// empty string.
QString joined(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) {
        list << QString::fromStdString(line);
    }
    return list.join(QLatin1Char('\n'));
}

} // namespace

TaskEditor::TaskEditor(const std::string& dataDir, const Sprites& sprites, QWidget* parent)
    : QDialog(parent), dataDir_(dataDir), sprites_(sprites) {
    setObjectName(QStringLiteral("taskEditor"));
    setWindowTitle(QStringLiteral("Редактор задач"));
    // If the grid picture fails to load, gridPicture_ becomes a null image and the editor still
    // opens.
    const Result<QImage> grid = loadGridPicture(dataDir_);
    gridPicture_ = grid.ok() ? grid.value() : QImage();
    // The controls must exist before they are named, connected and filled, and newTask below
    // clears and redraws them.
    createControls();
    nameTaskEditorControls(*this);
    connectControls();
    refreshTaskList();
    newTask();
}

void TaskEditor::prepareToShow(const std::string& loadedTask) {
    refreshTaskList();
    // MatchFixedString ignores case. When the name is not in the list, the previous selection
    // stays.
    const int index = taskList->findText(QString::fromStdString(loadedTask), Qt::MatchFixedString);
    if (index >= 0) {
        taskList->setCurrentIndex(index);
    }
    redraw();
}

void TaskEditor::refreshTaskList() {
    taskList->clear();
    for (const std::string& name : taskNames(dataDir_)) {
        taskList->addItem(QString::fromStdString(name));
    }
}

void TaskEditor::newTask() {
    nameEdit->clear();
    cells_ = emptyTaskGrid();
    // Both stacks are emptied so that undo cannot bring back the cells of the task shown before.
    undo_.clear();
    redo_.clear();
    strokeRemembered_ = false;
    for (QPlainTextEdit* edit :
         {statementEdit, taleEdit, goalEdit, static_cast<QPlainTextEdit*>(solutionEdit)}) {
        edit->clear();
    }
    solutionEdit->setPlainText(QStringLiteral("начало\nконец"));
    background_.clear();
    picture_.clear();
    // An empty background_ together with the grid picture is the default that addPictures also
    // falls back to.
    backPicture_ = gridPicture_;
    failure_.reset();
    showVariantButton->setEnabled(false);
    resultLine->clear();
    updatePicturesNote();
    // Parsing the now empty goal resets goal_ and the error label to match the cleared field.
    checkGoal();
    redraw();
}

bool TaskEditor::openTask(const std::string& name) {
    Board board;
    TaskAssets assets;
    // The task is loaded into locals first, so a failed load leaves the current task and its
    // fields untouched.
    const Result<LoadedTask> load = loadTask(dataDir_, name, board, assets);
    if (!load.ok()) {
        dialogs::message(this, QString::fromStdString(load.error()));
        return false;
    }
    // newTask runs only after a successful load. Every field the task lacks then keeps its
    // new-task value; for example, a missing hint file leaves the two-line solution.
    newTask();
    nameEdit->setText(QString::fromStdString(name));
    cells_ = board.taskPole;
    statementEdit->setPlainText(joined(assets.statement));
    if (const std::optional<std::string> tale = talePath(dataDir_, name)) {
        const LinesResult read = readTale(*tale);
        // A tale file that exists but cannot be read empties the tale field.
        taleEdit->setPlainText(read.ok() ? joined(read.value()) : QString());
    }
    if (const std::optional<std::string> goal = dataPath(dataDir_, {"usl", name + ".goal"});
        goal && isRegularFile(*goal)) {
        goalEdit->setPlainText(QString::fromStdString(readTextFile(*goal, kMaxReadingFileBytes).value()));
    }
    if (const std::optional<std::string> hint = hintFilePath(dataDir_, name)) {
        const LinesResult read = readHintFile(*hint);
        if (read.ok()) {
            solutionEdit->setPlainText(joined(read.value()));
        }
    }
    // The task's own pictures are kept as they are.
    for (auto [extension, bytes] : {std::pair{".bgd", &background_}, std::pair{".pic", &picture_}}) {
        if (const std::optional<std::string> path = dataPath(dataDir_, {"usl", name + extension});
            path && isRegularFile(*path)) {
            *bytes = readFileBytes(*path, kMaxPictureFileBytes).value();
        }
    }
    backPicture_ = assets.background;
    updatePicturesNote();
    redraw();
    return true;
}

TaskDraft TaskEditor::draft(bool withPictures) const {
    TaskDraft draft;
    // Only the name is trimmed; the goal stays one string because it is parsed whole, while the
    // other texts are split into lines.
    draft.name = nameEdit->text().trimmed().toStdString();
    draft.cells = cells_;
    draft.statement = linesOf(statementEdit);
    draft.tale = linesOf(taleEdit);
    draft.goal = goalEdit->toPlainText().toStdString();
    draft.solution = linesOf(solutionEdit);
    // Checks pass false, so no JPEG is encoded for a draft that may never be saved.
    if (withPictures) {
        addPictures(draft);
    }
    return draft;
}

// The chosen pictures, or the grid picture and an illustration drawn from the field.
void TaskEditor::addPictures(TaskDraft& task) const {
    // For example, with no background chosen, the grid picture is encoded; with bytes from a
    // chosen or opened file, those bytes go through unchanged.
    task.background = background_.empty() ? encodeJpeg(gridPicture_) : background_;
    task.picture = picture_.empty()
                       ? encodeJpeg(drawTaskIllustration(QString::fromStdString(task.name), cells_))
                       : picture_;
}

// The goal is checked as it is typed; its errors stand under it with their lines.
void TaskEditor::checkGoal() {
    const GoalParse goal = parseGoalAt(goalEdit->toPlainText().toStdString(), kGoalTabPlace, "цели");
    // goal_ takes whatever the parse produced, even while errors are listed.
    goal_ = goal.goal;
    QStringList lines;
    for (const std::string& error : goal.errors) {
        lines << QString::fromStdString(error);
    }
    goalErrors->setText(lines.join(QLatin1Char('\n')));
}

// The pupil reads the statement in the main window's task text box; what does not fit is seen only
// by scrolling, so the teacher is told while writing.
void TaskEditor::checkStatementLength() {
    // The note gives fit.shown() of fit.lines, and it is cleared once the statement fits.
    const TextFit fit = taskTextFit(statementEdit->toPlainText());
    statementNote->setText(
        fit.fits() ? QString()
                   : QStringLiteral("Условие длиннее окна задачи: в главном окне видно строк: %1 из %2, "
                                    "остальное ученик увидит, только прокрутив текст. Сократите условие, "
                                    "а цель задачи назовите в первом предложении.")
                         .arg(fit.shown())
                         .arg(fit.lines));
}

void TaskEditor::edited() {
    // A change to the field, goal or solution makes the last result stale, so its failing variant
    // can no longer be shown.
    failure_.reset();
    showVariantButton->setEnabled(false);
    resultLine->clear();
    redraw();
}

bool TaskEditor::choosePicture(std::string& bytes, QImage* decoded, const QString& title) {
    const QString file = dialogs::openFileName(this, title, QString::fromStdString(dataDir_),
                                               QStringLiteral("Рисунки JPEG (*.jpg *.jpeg)"));
    // An empty name means the dialog was cancelled, and nothing changes.
    if (file.isEmpty()) {
        return false;
    }
    // The file is decoded before its bytes are taken, so a file that is not JPEG leaves the
    // current picture in place.
    const Result<QImage> picture = decodeJpegFile(file.toStdString(), file.toStdString());
    if (!picture.ok()) {
        dialogs::message(this, QString::fromStdString(picture.error()));
        return false;
    }
    bytes = readFileBytes(file.toStdString(), kMaxPictureFileBytes).value();
    // decoded may be null when the caller needs only the bytes.
    if (decoded != nullptr) {
        *decoded = picture.value();
    }
    updatePicturesNote();
    return true;
}

void TaskEditor::updatePicturesNote() {
    picturesNote->setText(
        QStringLiteral("Фон поля: %1.\nРисунок для выбора задачи: %2.")
            .arg(background_.empty() ? QStringLiteral("сетка поля") : QStringLiteral("выбран"),
                 picture_.empty() ? QStringLiteral("нарисуем по полю") : QStringLiteral("выбран")));
}

// The solution on every variant of the field, judged by the goal, with a progress window for a long one.
DraftCheck TaskEditor::runCheck(const TaskDraft& task) {
    // The field is redrawn first, so a variant shown earlier does not stay on screen during the
    // check.
    redraw(); // the task's own field, not a variant shown before
    // The range is per mille, e.g. done 250 of total 1000 gives 250; a zero total counts as
    // finished (1000).
    QProgressDialog progress(QStringLiteral("Проверяю решение на всех вариантах..."),
                             QStringLiteral("Остановить"), 0, 1000, this);
    // The window appears only if the check runs longer than 400 ms.
    progress.setMinimumDuration(400);
    CheckHooks hooks;
    hooks.progress = [&progress](long long done, long long total) {
        progress.setValue(total > 0 ? static_cast<int>(done * 1000 / total) : 1000);
        // Pumping events lets the cancel click register; returning false asks checkDraft to stop.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    const DraftCheck check = checkDraft(task, hooks);
    progress.reset();
    return check;
}

// The result line says what the check found; the first failing variant can then be shown.
void TaskEditor::showCheck(const DraftCheck& check) {
    failure_.reset();
    // The cases are tried in this order: draft problems, then a problem in the program, then a
    // failing variant, then full success. failure_ is set only in the third case, so the show
    // button is enabled only there.
    if (!check.problems.empty()) {
        QStringList lines;
        for (const std::string& problem : check.problems) {
            lines << QString::fromStdString(problem);
        }
        resultLine->setText(lines.join(QLatin1Char('\n')));
    } else if (!check.report.programProblem.empty()) {
        resultLine->setText(QStringLiteral("Решение: ") +
                            QString::fromStdString(check.report.programProblem));
    } else if (check.report.firstFailure) {
        failure_ = check.report.firstFailure;
        resultLine->setText(QStringLiteral("Решено %1 из %2. Вариант %3 не решён: %4")
                                .arg(check.report.passed)
                                .arg(check.report.planned)
                                .arg(QString::fromStdString(variantText(failure_->variant)),
                                     QString::fromStdString(failure_->reason)));
    } else {
        resultLine->setText(
            QStringLiteral("Решено %1 из %2").arg(check.report.passed).arg(check.report.planned) +
            (check.report.sampled ? QStringLiteral(" (проверена выборка вариантов)") : QString()));
    }
    showVariantButton->setEnabled(failure_.has_value());
}

// "Проверить".
void TaskEditor::checkClick() {
    showCheck(runCheck(draft(false)));
}

// The failing variant on the field, as the solution left it.
void TaskEditor::showFailingVariant() {
    // Without a stored failure there is no variant to show.
    if (!failure_) {
        return;
    }
    Board board = draftBoard(cells_);
    instantiateVariant(board, failure_->variant);
    // The start is taken before the run because the run moves the position, and showBoard marks
    // where this run began.
    const Place start{board.posX, board.posY};
    PreparedProgram program = prepareProgram(linesOf(solutionEdit));
    // A solution that does not prepare leaves the variant shown as placed, unrun.
    if (program.ready) {
        RunState state;
        // The line limit bounds the run, so a looping solution still returns to showBoard.
        HeadlessHost host(state, kDefaultLineLimit);
        runTranslated(board, program.program, state, host);
    }
    showBoard(board, false, start);
}

// "Сохранить": nothing is written unless the field, the goal and the solution on every variant are
// right; a task of the same name is replaced only when the teacher says so.
bool TaskEditor::saveClick() {
    TaskDraft task = draft(false);
    const DraftCheck check = runCheck(task);
    if (!check.saveable()) {
        showCheck(check);
        // The message repeats the result line that showCheck has just filled.
        dialogs::message(this, QStringLiteral("Задача не сохранена: ") + resultLine->text());
        return false;
    }
    // Files are found ignoring case, so «поезд» replaces «Поезд»: the question names the task replaced.
    if (const std::optional<std::string> existing = existingTaskName(dataDir_, task.name);
        existing &&
        !dialogs::confirm(
            this, QStringLiteral("Редактор задач"),
            QStringLiteral("Задача «%1» уже есть. Заменить её?").arg(QString::fromStdString(*existing)))) {
        return false;
    }
    addPictures(task);
    const Status saved = saveTaskDraft(dataDir_, task);
    if (!saved.ok()) {
        dialogs::message(this, QString::fromStdString(saved.error()));
        return false;
    }
    resultLine->setText(QStringLiteral("Задача «%1» сохранена").arg(QString::fromStdString(task.name)));
    // The list is read again, so a newly saved name appears in it.
    refreshTaskList();
    return true;
}

} // namespace kuzbrik
