/*
 * Runs the task editor dialog, where a teacher paints a field and writes a task's statement, tale,
 * goal and solution. Painting goes through the canvas callbacks into paintCell, which changes the
 * cells_ grid, keeps one undo snapshot per stroke and redraws the board from cells_ through
 * draftBoard and showpole. newTask and openTask clear or fill every field and the picture bytes
 * together. Проверить and Сохранить both turn the fields into a TaskDraft and run checkDraft under
 * a progress window; only a saveable result, plus a yes when the name exists, lets saveTaskDraft
 * write it, with pictures added last.
 */
#include "ui/task_editor.h"

#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "field/field_ops.h"
#include "field/jpeg.h"
#include "field/showpole.h"
#include "field/task_loader.h"
#include "field/task_pictures.h"
#include "field/variants.h"
#include "files/hint_file.h"
#include "files/paths.h"
#include "files/tale_file.h"
#include "text/file_limits.h"
#include "text/lines.h"
#include "text/textfile.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/field_canvas.h"
#include "ui/program_editor.h"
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

// One palette entry: the tool its radio button selects, a UTF-8 caption and a Latin-1 object name.
struct ToolButton {
    CellTool tool;
    const char* caption;
    const char* name;
};

// The radio buttons follow this order, and each button's id is its CellTool value, so idClicked
// and setTool map back by a cast. The Letter and RandomColour entries get their extra controls
// placed right below them.
constexpr std::array<ToolButton, 11> kTools{{
    {CellTool::Empty, "Пусто", "toolEmpty"},
    {CellTool::Wall, "Стена", "toolWall"},
    {CellTool::Gray, "Серый кубик", "toolGray"},
    {CellTool::Green, "Зелёный кубик", "toolGreen"},
    {CellTool::Blue, "Синий кубик", "toolBlue"},
    {CellTool::Red, "Красный кубик", "toolRed"},
    {CellTool::Yellow, "Жёлтый кубик", "toolYellow"},
    {CellTool::Letter, "Кубик с буквой:", "toolLetter"},
    {CellTool::Hidden, "Скрытая клетка", "toolHidden"},
    {CellTool::RandomColour, "Кубик случайного цвета:", "toolRandom"},
    {CellTool::Start, "Клетка старта", "toolStart"},
}};

// Indexed like colourBoxes and randomColours_: index i stands for colour i+1 in cellForTool, so
// the box "синий" (index 1) adds colour 2.
constexpr std::array<const char*, 4> kColourNames{"зелёный", "синий", "красный", "жёлтый"};

// Every cell the editor makes starts with letter "-", and only the Letter tool replaces it;
// paintCell compares letters, so plain cells must always carry this same value.
TCell plainCell(char32_t kind) {
    TCell cell;
    cell.kind = kind;
    cell.letter = "-";
    return cell;
}

// Both axes run from 1 to kFieldSize, so index 0 of the grid stays value-initialised and is never
// painted.
Grid emptyGrid() {
    Grid grid{};
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            grid[x][y] = plainCell(kFree);
        }
    }
    grid[1][kFieldSize] = plainCell(kStart); // a1, the bottom left corner
    return grid;
}

// The whole text is split into lines; joined below turns such lines back into text.
std::vector<std::string> linesOf(const QPlainTextEdit* edit) {
    return splitLines(edit->toPlainText().toStdString());
}

// Lines are joined with '\n' and no trailing newline, so a statement of three lines becomes two
// separators.
QString joined(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) {
        list << QString::fromStdString(line);
    }
    return list.join(QLatin1Char('\n'));
}

// With autoDefault off, a focused button does not take over Enter in the dialog.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* created = new QPushButton(caption, parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setAutoDefault(false);
    return created;
}

} // namespace

// A grid picture that fails to load leaves a null QImage as the background of new tasks. The order
// of calls matters: connectControls uses widgets that createControls makes, and newTask resets
// them and draws the first board.
TaskEditor::TaskEditor(const std::string& dataDir, const Sprites& sprites, QWidget* parent)
    : QDialog(parent), dataDir_(dataDir), sprites_(sprites) {
    setObjectName(QStringLiteral("taskEditor"));
    setWindowTitle(QStringLiteral("Редактор задач"));
    const Result<QImage> grid = loadGridPicture(dataDir_);
    gridPicture_ = grid.ok() ? grid.value() : QImage();
    createControls();
    connectControls();
    refreshTaskList();
    newTask();
}

// Rows of the grid layout: 0 the name and task list, 1 canvas, palette and text tabs, 2 the action
// buttons, 3 the result line.
void TaskEditor::createControls() {
    auto* layout = new QGridLayout(this);
    auto* top = new QWidget(this);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->addWidget(new QLabel(QStringLiteral("Имя задачи:"), top));
    nameEdit = new QLineEdit(top);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    topRow->addWidget(nameEdit, 1);
    newButton = button(top, "newButton", QStringLiteral("Новая"));
    topRow->addWidget(newButton);
    taskList = new QComboBox(top);
    taskList->setObjectName(QStringLiteral("taskList"));
    topRow->addWidget(taskList, 1);
    openButton = button(top, "openButton", QStringLiteral("Открыть"));
    topRow->addWidget(openButton);
    layout->addWidget(top, 0, 0, 1, 3);

    canvas = new FieldCanvas(this);
    canvas->setObjectName(QStringLiteral("fieldCanvas"));
    canvas->setFixedSize(400, 400);
    layout->addWidget(canvas, 1, 0, Qt::AlignTop);
    layout->addWidget(createPalette(), 1, 1, Qt::AlignTop);
    layout->addWidget(createTexts(), 1, 2);
    createButtons();
    auto* bottom = new QWidget(this);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    // These four buttons come from createButtons just above; moving that call below this loop
    // would leave them null here.
    for (QPushButton* b : {checkButton, showVariantButton, saveButton, closeButton}) {
        bottomRow->addWidget(b);
    }
    layout->addWidget(bottom, 2, 0, 1, 3);
    resultLine = new QLabel(this);
    resultLine->setObjectName(QStringLiteral("resultLine"));
    resultLine->setWordWrap(true);
    // Plain text keeps check messages that hold '<' or '&' from being read as markup.
    resultLine->setTextFormat(Qt::PlainText);
    layout->addWidget(resultLine, 3, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    resize(1000, 640);
}

// Also creates letterEdit and colourBoxes, which connectControls connects later; each colour box
// starts checked.
QWidget* TaskEditor::createPalette() {
    auto* box = new QGroupBox(QStringLiteral("Что ставить"), this);
    auto* column = new QVBoxLayout(box);
    tools = new QButtonGroup(box);
    for (const ToolButton& entry : kTools) {
        auto* radio = new QRadioButton(QString::fromUtf8(entry.caption), box);
        radio->setObjectName(QString::fromLatin1(entry.name));
        tools->addButton(radio, static_cast<int>(entry.tool));
        column->addWidget(radio);
        if (entry.tool == CellTool::Letter) {
            letterEdit = new QLineEdit(letter_, box);
            letterEdit->setObjectName(QStringLiteral("letterEdit"));
            // One character at most; cellForTool also keeps only the first character of letter_.
            letterEdit->setMaxLength(1);
            column->addWidget(letterEdit);
        } else if (entry.tool == CellTool::RandomColour) {
            for (std::size_t i = 0; i < colourBoxes.size(); ++i) {
                colourBoxes[i] = new QCheckBox(QString::fromUtf8(kColourNames[i]), box);
                colourBoxes[i]->setChecked(true);
                column->addWidget(colourBoxes[i]);
            }
        }
    }
    // Checks the radio button of tool_'s initial value so the palette and cellForTool agree before
    // any click.
    tools->button(static_cast<int>(tool_))->setChecked(true);
    auto* hint = new QLabel(QStringLiteral("Щелчок ставит, правая кнопка\nочищает клетку."), box);
    column->addWidget(hint);
    auto* undoRow = new QHBoxLayout;
    undoButton = button(box, "undoButton", QStringLiteral("Отменить"));
    redoButton = button(box, "redoButton", QStringLiteral("Вернуть"));
    undoRow->addWidget(undoButton);
    undoRow->addWidget(redoButton);
    column->addLayout(undoRow);
    return box;
}

// Builds five tabs: statement, tale, goal with its error label, solution and pictures.
QWidget* TaskEditor::createTexts() {
    texts = new QTabWidget(this);
    statementEdit = new QPlainTextEdit(texts);
    statementEdit->setObjectName(QStringLiteral("statementEdit"));
    texts->addTab(statementEdit, QStringLiteral("Условие"));
    taleEdit = new QPlainTextEdit(texts);
    taleEdit->setObjectName(QStringLiteral("taleEdit"));
    texts->addTab(taleEdit, QStringLiteral("Сказка"));
    auto* goalPage = new QWidget(texts);
    auto* goalColumn = new QVBoxLayout(goalPage);
    goalEdit = new QPlainTextEdit(goalPage);
    goalEdit->setObjectName(QStringLiteral("goalEdit"));
    goalEdit->setPlaceholderText(QStringLiteral("исполнитель h8\nклетка d8: серый кубик"));
    goalErrors = new QLabel(goalPage);
    goalErrors->setObjectName(QStringLiteral("goalErrors"));
    goalErrors->setWordWrap(true);
    goalErrors->setTextFormat(Qt::PlainText);
    goalErrors->setStyleSheet(QStringLiteral("color: #c00000"));
    goalColumn->addWidget(goalEdit, 1);
    goalColumn->addWidget(goalErrors);
    texts->addTab(goalPage, QStringLiteral("Цель"));
    // solutionEdit is also treated as a QPlainTextEdit by newTask and linesOf, so it must stay
    // one.
    solutionEdit = new ProgramEditor(texts);
    solutionEdit->setObjectName(QStringLiteral("solutionEdit"));
    solutionEdit->setFont(programFont());
    texts->addTab(solutionEdit, QStringLiteral("Решение"));
    auto* picturesPage = new QWidget(texts);
    auto* picturesColumn = new QVBoxLayout(picturesPage);
    backgroundButton = button(picturesPage, "backgroundButton", QStringLiteral("Фон поля (JPEG)..."));
    pictureButton =
        button(picturesPage, "pictureButton", QStringLiteral("Рисунок для выбора задачи (JPEG)..."));
    picturesNote = new QLabel(picturesPage);
    picturesNote->setWordWrap(true);
    picturesColumn->addWidget(backgroundButton);
    picturesColumn->addWidget(pictureButton);
    picturesColumn->addWidget(picturesNote);
    picturesColumn->addStretch(1);
    texts->addTab(picturesPage, QStringLiteral("Рисунки"));
    return texts;
}

// Показать вариант stays disabled until showCheck stores a failing variant.
void TaskEditor::createButtons() {
    checkButton = button(this, "checkButton", QStringLiteral("Проверить"));
    showVariantButton = button(this, "showVariantButton", QStringLiteral("Показать вариант"));
    showVariantButton->setEnabled(false);
    saveButton = button(this, "saveButton", QStringLiteral("Сохранить"));
    closeButton = button(this, "closeButton", QStringLiteral("Закрыть"));
}

void TaskEditor::connectControls() {
    // pressed starts a stroke: all paint calls that follow until the next pressed share one undo
    // snapshot.
    canvas->pressed = [this] { beginStroke(); };
    canvas->paint = [this](int x, int y, bool empty) { paintCell(x, y, empty); };
    connect(tools, &QButtonGroup::idClicked, this, [this](int id) { setTool(static_cast<CellTool>(id)); });
    connect(letterEdit, &QLineEdit::textChanged, this, &TaskEditor::setLetter);
    for (std::size_t i = 0; i < colourBoxes.size(); ++i) {
        // Each box writes its own flag straight into randomColours_, read by cellForTool.
        connect(colourBoxes[i], &QCheckBox::toggled, this, [this, i](bool on) { randomColours_[i] = on; });
    }
    connect(undoButton, &QPushButton::clicked, this, &TaskEditor::undo);
    connect(redoButton, &QPushButton::clicked, this, &TaskEditor::redo);
    // The shortcuts fire only while the canvas or a child has focus, so Ctrl+Z in the text tabs
    // still undoes text rather than the field.
    auto* undoKey =
        new QShortcut(QKeySequence::Undo, canvas, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(undoKey, &QShortcut::activated, this, &TaskEditor::undo);
    auto* redoKey =
        new QShortcut(QKeySequence::Redo, canvas, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(redoKey, &QShortcut::activated, this, &TaskEditor::redo);
    // The goal is parsed again on every change of its text.
    connect(goalEdit, &QPlainTextEdit::textChanged, this, &TaskEditor::checkGoal);
    connect(newButton, &QPushButton::clicked, this, &TaskEditor::newTask);
    connect(openButton, &QPushButton::clicked, this,
            [this] { openTask(taskList->currentText().toStdString()); });
    connect(backgroundButton, &QPushButton::clicked, this, [this] {
        // The board is redrawn only when a valid JPEG was chosen, since only then backPicture_
        // changes.
        if (choosePicture(background_, &backPicture_, QStringLiteral("Фон поля"))) {
            redraw();
        }
    });
    connect(pictureButton, &QPushButton::clicked, this,
            [this] { choosePicture(picture_, nullptr, QStringLiteral("Рисунок задачи")); });
    connect(checkButton, &QPushButton::clicked, this, &TaskEditor::checkClick);
    connect(showVariantButton, &QPushButton::clicked, this, &TaskEditor::showFailingVariant);
    connect(saveButton, &QPushButton::clicked, this, &TaskEditor::saveClick);
    // Closing hides the dialog, so its fields and undo history are still there when it is shown
    // again.
    connect(closeButton, &QPushButton::clicked, this, &TaskEditor::hide);
}

// Called again after a save, so a new task's name appears in the list.
void TaskEditor::refreshTaskList() {
    taskList->clear();
    for (const std::string& name : taskNames(dataDir_)) {
        taskList->addItem(QString::fromStdString(name));
    }
}

// Clearing goalEdit already fires checkGoal through textChanged; the explicit call below also
// covers a goal that was empty already.
void TaskEditor::newTask() {
    nameEdit->clear();
    cells_ = emptyGrid();
    undo_.clear();
    redo_.clear();
    for (QPlainTextEdit* edit :
         {statementEdit, taleEdit, goalEdit, static_cast<QPlainTextEdit*>(solutionEdit)}) {
        edit->clear();
    }
    // The solution starts as a two-line template, the one kept by openTask when a task has no hint
    // file.
    solutionEdit->setPlainText(QStringLiteral("начало\nконец"));
    background_.clear();
    picture_.clear();
    // New tasks are drawn on the grid picture until a background is chosen.
    backPicture_ = gridPicture_;
    failure_.reset();
    showVariantButton->setEnabled(false);
    resultLine->clear();
    updatePicturesNote();
    checkGoal();
    redraw();
}

// The task is loaded into locals first, so a load that fails leaves the open task untouched; only
// a successful load clears the editor through newTask and fills it.
bool TaskEditor::openTask(const std::string& name) {
    Board board;
    TaskAssets assets;
    const Result<LoadedTask> load = loadTask(dataDir_, name, board, assets);
    if (!load.ok()) {
        dialogs::message(this, QString::fromStdString(load.error()));
        return false;
    }
    newTask();
    nameEdit->setText(QString::fromStdString(name));
    cells_ = board.taskPole;
    statementEdit->setPlainText(joined(assets.statement));
    // The tale, the goal and the solution are filled only when their files are found; otherwise
    // the fields stay as newTask left them.
    if (const std::optional<std::string> tale = talePath(dataDir_, name)) {
        const LinesResult read = readTale(*tale);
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
    // The canvas shows the loader's background image, while background_ keeps the raw bytes so a
    // save writes them unchanged.
    backPicture_ = assets.background;
    updatePicturesNote();
    redraw();
    return true;
}

// Also checks the matching radio button, so a call from code keeps the palette in step; an id with
// no button leaves the palette as it is.
void TaskEditor::setTool(CellTool tool) {
    tool_ = tool;
    if (QAbstractButton* chosen = tools->button(static_cast<int>(tool))) {
        chosen->setChecked(true);
    }
}

void TaskEditor::setLetter(const QString& letter) {
    letter_ = letter;
}

// Checking the boxes fires their toggled connections, which set the same flags; the assignment
// after them makes randomColours_ equal colours even where a box did not change.
void TaskEditor::setRandomColours(const std::array<bool, 4>& colours) {
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colourBoxes[i]->setChecked(colours[i]);
    }
    randomColours_ = colours;
}

TCell TaskEditor::cellForTool() const {
    switch (tool_) {
    case CellTool::Empty:
        return plainCell(kFree);
    case CellTool::Wall:
        return plainCell(kWall);
    case CellTool::Gray:
        return plainCell(kGrayCube);
    case CellTool::Green:
        return plainCell(kGreenCube);
    case CellTool::Blue:
        return plainCell(kBlueCube);
    case CellTool::Red:
        return plainCell(kRedCube);
    case CellTool::Yellow:
        return plainCell(kYellowCube);
    case CellTool::Letter: {
        TCell cell = plainCell(kLetterCube);
        // An empty letter_ gives an empty letter rather than "-", so a letter cube without a
        // letter still differs from a plain cell.
        cell.letter = letter_.isEmpty() ? std::string() : letter_.left(1).toStdString();
        return cell;
    }
    case CellTool::Hidden:
        return plainCell(kHidden);
    case CellTool::RandomColour: {
        // Four quarters, each a chosen colour; unchosen quarters are gray (6), which is never drawn.
        TCell cell = plainCell(kUnknownColour);
        // Chosen colours fill quarters 1 upward in colour order; with only синий and жёлтый
        // checked, colors[1]=2, colors[2]=4, and quarters 3 and 4 get 6. With none checked, all
        // four quarters are 6.
        int quarter = 1;
        for (int colour = 1; colour <= 4; ++colour) {
            if (randomColours_[static_cast<std::size_t>(colour - 1)]) {
                cell.colors[static_cast<std::size_t>(quarter++)] = colour;
            }
        }
        for (; quarter <= 4; ++quarter) {
            cell.colors[static_cast<std::size_t>(quarter)] = 6;
        }
        return cell;
    }
    case CellTool::Start:
        return plainCell(kStart);
    }
    // Reached only for a CellTool value outside the cases above, and gives a free cell.
    return plainCell(kFree);
}

void TaskEditor::beginStroke() {
    strokeRemembered_ = false;
}

// The whole grid is saved once, before the first change of a stroke; any new change empties the
// redo list.
void TaskEditor::rememberForUndo() {
    if (!strokeRemembered_) {
        undo_.push_back(cells_);
        redo_.clear();
        strokeRemembered_ = true;
    }
}

// With empty set (the right button) the cell is cleared whatever the tool. Cells outside the field
// are ignored, and so is painting that changes nothing, so dragging over equal cells adds no undo
// step. A real change drops the last check's failing variant, since the field is no longer the one
// checked.
void TaskEditor::paintCell(int x, int y, bool empty) {
    if (!onField(x, y)) {
        return;
    }
    const TCell cell = empty ? plainCell(kFree) : cellForTool();
    const TCell& old = cells_[x][y];
    // kind, letter and colors are the only TCell fields this editor sets.
    if (old.kind == cell.kind && old.letter == cell.letter && old.colors == cell.colors) {
        return;
    }
    rememberForUndo();
    cells_[x][y] = cell;
    failure_.reset();
    showVariantButton->setEnabled(false);
    redraw();
}

// The current grid moves to redo; resetting strokeRemembered_ makes the next change, even within
// the same press, save a fresh snapshot.
void TaskEditor::undo() {
    if (undo_.empty()) {
        return;
    }
    redo_.push_back(cells_);
    cells_ = undo_.back();
    undo_.pop_back();
    strokeRemembered_ = false;
    redraw();
}

// The mirror of undo: the current grid goes back onto the undo list.
void TaskEditor::redo() {
    if (redo_.empty()) {
        return;
    }
    undo_.push_back(cells_);
    cells_ = redo_.back();
    redo_.pop_back();
    strokeRemembered_ = false;
    redraw();
}

// The name is trimmed. withPictures is false for checks, so JPEG encoding is done only when
// saving.
TaskDraft TaskEditor::draft(bool withPictures) const {
    TaskDraft draft;
    draft.name = nameEdit->text().trimmed().toStdString();
    draft.cells = cells_;
    draft.statement = linesOf(statementEdit);
    draft.tale = linesOf(taleEdit);
    draft.goal = goalEdit->toPlainText().toStdString();
    draft.solution = linesOf(solutionEdit);
    if (withPictures) {
        addPictures(draft);
    }
    return draft;
}

// The chosen pictures, or the grid picture and an illustration drawn from the field.
void TaskEditor::addPictures(TaskDraft& task) const {
    // With nothing chosen, the grid picture is encoded as the background and an illustration is
    // drawn from the name and cells_; chosen bytes pass through as read.
    task.background = background_.empty() ? encodeJpeg(gridPicture_) : background_;
    task.picture = picture_.empty()
                       ? encodeJpeg(drawTaskIllustration(QString::fromStdString(task.name), cells_))
                       : picture_;
}

// The goal is checked as it is typed; its errors stand under it with their lines.
void TaskEditor::checkGoal() {
    // Each error from parseGoal takes a line of the label; no errors empty it.
    const GoalParse goal = parseGoal(goalEdit->toPlainText().toStdString(), "цели");
    QStringList lines;
    for (const std::string& error : goal.errors) {
        lines << QString::fromStdString(error);
    }
    goalErrors->setText(lines.join(QLatin1Char('\n')));
}

// The board is rebuilt from cells_ on each redraw, on the current backPicture_.
void TaskEditor::redraw() {
    showBoard(draftBoard(cells_));
}

// Also used by showFailingVariant to show a board that is not cells_.
void TaskEditor::showBoard(const Board& board) {
    QImage picture;
    showpole(picture, board, board.heading, backPicture_, sprites_);
    canvas->setImage(picture);
}

// Cancel returns false and changes nothing; a file that does not decode as JPEG is reported and
// leaves bytes and decoded as they were. For a valid file, bytes gets the file's raw contents
// rather than a new encoding of the image.
bool TaskEditor::choosePicture(std::string& bytes, QImage* decoded, const QString& title) {
    const QString file = dialogs::openFileName(this, title, QString::fromStdString(dataDir_),
                                               QStringLiteral("Рисунки JPEG (*.jpg *.jpeg)"));
    if (file.isEmpty()) {
        return false;
    }
    const Result<QImage> picture = decodeJpegFile(file.toStdString(), file.toStdString());
    if (!picture.ok()) {
        dialogs::message(this, QString::fromStdString(picture.error()));
        return false;
    }
    bytes = readFileBytes(file.toStdString(), kMaxPictureFileBytes).value();
    if (decoded != nullptr) {
        *decoded = picture.value();
    }
    updatePicturesNote();
    return true;
}

// The note depends only on whether each byte string is empty.
void TaskEditor::updatePicturesNote() {
    picturesNote->setText(
        QStringLiteral("Фон поля: %1.\nРисунок для выбора задачи: %2.")
            .arg(background_.empty() ? QStringLiteral("сетка поля") : QStringLiteral("выбран"),
                 picture_.empty() ? QStringLiteral("нарисуем по полю") : QStringLiteral("выбран")));
}

// The solution on every variant of the field, judged by the goal, with a progress window for a long one.
DraftCheck TaskEditor::runCheck(const TaskDraft& task) {
    // The bar runs 0 to 1000 whatever the number of variants, and appears only when the check
    // lasts over 400 ms.
    QProgressDialog progress(QStringLiteral("Проверяю решение на всех вариантах..."),
                             QStringLiteral("Остановить"), 0, 1000, this);
    progress.setMinimumDuration(400);
    CheckHooks hooks;
    hooks.progress = [&progress](long long done, long long total) {
        // done*1000 is done in long long before dividing; done 3 of total 12 gives 250, and a
        // total of 0 shows 1000. processEvents lets the Остановить click register, and the hook
        // returns false once it has.
        progress.setValue(total > 0 ? static_cast<int>(done * 1000 / total) : 1000);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    const DraftCheck check = checkDraft(task, hooks);
    progress.reset();
    return check;
}

// The result line says what the check found; the first failing variant can then be shown.
void TaskEditor::showCheck(const DraftCheck& check) {
    // Only the first case that applies is shown: field or goal problems, then a solution that
    // cannot run, then the first failing variant, and last the pass count. failure_ is set only in
    // the third case, which alone enables Показать вариант.
    failure_.reset();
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
        // For example "Решено 7 из 8. Вариант … не решён: …", with the variant's text and the
        // reason from the report.
        resultLine->setText(QStringLiteral("Решено %1 из %2. Вариант %3 не решён: %4")
                                .arg(check.report.passed)
                                .arg(check.report.planned)
                                .arg(QString::fromStdString(variantText(failure_->variant)),
                                     QString::fromStdString(failure_->reason)));
    } else {
        // The note after the count appears when the report says only a sample of the variants was
        // run.
        resultLine->setText(
            QStringLiteral("Решено %1 из %2").arg(check.report.passed).arg(check.report.planned) +
            (check.report.sampled ? QStringLiteral(" (проверена выборка вариантов)") : QString()));
    }
    showVariantButton->setEnabled(failure_.has_value());
}

// "Проверить".
void TaskEditor::checkClick() {
    // Checks without pictures; they take no part in the check.
    showCheck(runCheck(draft(false)));
}

// The failing variant on the field, as the solution left it.
void TaskEditor::showFailingVariant() {
    // The variant is applied to a board from the current cells_ and the solution is run headless
    // with kDefaultLineLimit; a solution that is not ready leaves the variant shown unrun.
    if (!failure_) {
        return;
    }
    Board board = draftBoard(cells_);
    instantiateVariant(board, failure_->variant);
    PreparedProgram program = prepareProgram(linesOf(solutionEdit));
    if (program.ready) {
        RunState state;
        HeadlessHost host(state, kDefaultLineLimit);
        runTranslated(board, program.program, state, host);
    }
    showBoard(board);
}

// "Сохранить": nothing is written unless the field, the goal and the solution on every variant are
// right; a task of the same name is replaced only when the teacher says so.
bool TaskEditor::saveClick() {
    // The check runs on a draft without pictures. When it is not saveable, the dialog repeats the
    // result line that showCheck just wrote.
    TaskDraft task = draft(false);
    const DraftCheck check = runCheck(task);
    if (!check.saveable()) {
        showCheck(check);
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
    // Pictures are added only after the check and the question, so encoding is skipped when
    // nothing is written.
    addPictures(task);
    const Status saved = saveTaskDraft(dataDir_, task);
    if (!saved.ok()) {
        dialogs::message(this, QString::fromStdString(saved.error()));
        return false;
    }
    resultLine->setText(QStringLiteral("Задача «%1» сохранена").arg(QString::fromStdString(task.name)));
    // The list is reloaded so the saved name can be opened at once.
    refreshTaskList();
    return true;
}

} // namespace kuzbrik
