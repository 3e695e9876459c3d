// Building the task editor's window: the field with its labels, the cell palette, the text tabs,
// the buttons and the result line, and what each control does.
#include "ui/board/coordinate_labels.h"
#include "ui/board/field_canvas.h"
#include "ui/board/picture_box.h"
#include "ui/common/controls.h"
#include "ui/editor/program_editor.h"
#include "ui/teacher/task_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>

namespace kuzbrik {
namespace {

// One palette entry: the tool its radio button selects, the caption shown beside the button, and
// the object name the button gets.
struct ToolButton {
    CellTool tool;
    const char* caption;
    const char* name;
};

// The order here is the palette's order from top to bottom. A button's id in the group is its
// CellTool value cast to int, not its place in this array. The Letter and RandomColour entries get
// extra controls right under their radio buttons.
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

// The loop over colourBoxes in createPalette indexes this array with the same i. It therefore
// needs at least as many names as colourBoxes has boxes, and name i labels the box whose toggle
// sets randomColours_[i].
constexpr std::array<const char*, 4> kColourNames{"зелёный", "синий", "красный", "жёлтый"};

// With auto-default off, a focused button does not become the default button. Enter typed in a
// text box therefore never presses it.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* created = new QPushButton(caption, parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setAutoDefault(false);
    return created;
}

} // namespace

// Lays the window out as a grid. Row 0 holds the name and task-list bar across all three columns.
// Row 1 holds the field, the palette and the text tabs. Row 2 holds the result line and row 3 the
// action buttons. The member pointers set here are dereferenced by connectControls, so this must
// run first.
void TaskEditor::createControls() {
    auto* layout = new QGridLayout(this);
    auto* top = new QWidget(this);
    // Zero margins let the bar line up with the grid's other rows instead of sitting indented
    // inside its own widget.
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->addWidget(new QLabel(QStringLiteral("Имя задачи:"), top));
    nameEdit = new QLineEdit(top);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    // The name box and the task list both have stretch 1, so they split any spare width equally
    // while the buttons keep their natural size.
    topRow->addWidget(nameEdit, 1);
    newButton = button(top, "newButton", QStringLiteral("Новая"));
    topRow->addWidget(newButton);
    taskList = new QComboBox(top);
    taskList->setObjectName(QStringLiteral("taskList"));
    topRow->addWidget(taskList, 1);
    openButton = button(top, "openButton", QStringLiteral("Открыть"));
    topRow->addWidget(openButton);
    layout->addWidget(top, 0, 0, 1, 3);

    // Top alignment keeps the fixed-size field and the palette at their own height at the top of
    // row 1. The texts, added without alignment, fill the whole cell.
    layout->addWidget(createField(), 1, 0, Qt::AlignTop);
    layout->addWidget(createPalette(), 1, 1, Qt::AlignTop);
    layout->addWidget(createTexts(), 1, 2);
    // The result line keeps room for three lines above the buttons, and the buttons stay at the
    // window's foot: a result appearing or growing never moves them.
    resultLine = new QLabel(this);
    resultLine->setObjectName(QStringLiteral("resultLine"));
    resultLine->setWordWrap(true);
    resultLine->setTextFormat(Qt::PlainText);
    resultLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resultLine->setMinimumHeight(3 * resultLine->fontMetrics().lineSpacing());
    layout->addWidget(resultLine, 2, 0, 1, 3);
    // The bottom row loop reads the four button pointers, so createButtons must have set them
    // before it.
    createButtons();
    auto* bottom = new QWidget(this);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    // The list order is the left-to-right order of the buttons.
    for (QPushButton* b : {checkButton, showVariantButton, saveButton, closeButton}) {
        bottomRow->addWidget(b);
    }
    layout->addWidget(bottom, 3, 0, 1, 3);
    // Only column 2 and row 1 stretch, so a larger window gives all its extra room to the text
    // tabs.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 1);
    resize(1000, 640);
}

// The field with its rows 8..1 on the left and its columns a..h below, as in the main window, at
// four fifths of its size so that the texts beside it have room on a 1024-pixel screen.
QWidget* TaskEditor::createField() {
    constexpr double kScale = 0.8;
    constexpr int kSide = 320; // the main window's 400-pixel field at that scale
    auto* field = new QWidget(this);
    auto* grid = new QGridLayout(field);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    canvas = new FieldCanvas(field);
    canvas->setObjectName(QStringLiteral("fieldCanvas"));
    canvas->setFixedSize(kSide, kSide);
    // The label pictures are rendered at the scale times the device pixel ratio, and each box is
    // sized back to logical pixels. For example, with ratio 2 a picture drawn at scale 1.6 shows
    // in a box of half its pixel size, so it stays sharp.
    const double ratio = devicePixelRatioF();
    const auto labels = [field, ratio](const char* name, const QPixmap& picture) {
        auto* box = new PictureBox(field);
        box->setObjectName(QString::fromLatin1(name));
        box->setFixedSize((QSizeF(picture.size()) / ratio).toSize());
        box->setImage(picture.toImage());
        return box;
    };
    rowLabels = labels("rowLabels", rowLabelsPicture(kScale * ratio));
    columnLabels = labels("columnLabels", columnLabelsPicture(kScale * ratio));
    // Spacing 0 makes the labels touch the canvas. The row labels sit left of it, aligned to its
    // top, and the column labels sit under it, aligned to its left edge.
    grid->addWidget(rowLabels, 0, 0, Qt::AlignTop);
    grid->addWidget(canvas, 0, 1);
    grid->addWidget(columnLabels, 1, 1, Qt::AlignLeft);
    return field;
}

// Builds the tool palette: one radio button per tool in an exclusive button group, a one-letter
// box under the letter tool, four colour boxes under the random-colour tool, and the undo and redo
// buttons. Every colour box starts checked.
QWidget* TaskEditor::createPalette() {
    auto* box = new QGroupBox(QStringLiteral("Что ставить"), this);
    auto* column = new QVBoxLayout(box);
    tools = new QButtonGroup(box);
    tools->setObjectName(QStringLiteral("tools"));
    for (const ToolButton& entry : kTools) {
        auto* radio = new QRadioButton(QString::fromUtf8(entry.caption), box);
        radio->setObjectName(QString::fromLatin1(entry.name));
        tools->addButton(radio, static_cast<int>(entry.tool));
        column->addWidget(radio);
        if (entry.tool == CellTool::Letter) {
            letterEdit = new QLineEdit(letter_, box);
            letterEdit->setObjectName(QStringLiteral("letterEdit"));
            // A letter cube carries a single character, so the box accepts only one.
            letterEdit->setMaxLength(1);
            column->addWidget(letterEdit);
        } else if (entry.tool == CellTool::RandomColour) {
            for (std::size_t i = 0; i < colourBoxes.size(); ++i) {
                colourBoxes[i] = new QCheckBox(QString::fromUtf8(kColourNames[i]), box);
                // The boxes are named colourBox1 to colourBox4, counting from 1 while i counts
                // from 0.
                colourBoxes[i]->setObjectName(QStringLiteral("colourBox%1").arg(i + 1));
                colourBoxes[i]->setChecked(true);
                column->addWidget(colourBoxes[i]);
            }
        }
    }
    // This must come after all buttons are added to the group. It checks the button whose id
    // equals tool_, so the palette opens showing the tool already in effect.
    tools->button(static_cast<int>(tool_))->setChecked(true);
    auto* hint = new QLabel(QStringLiteral("Щелчок ставит, правая кнопка\nочищает клетку."), box);
    column->addWidget(hint);
    // The row has no parent of its own; addLayout below puts it under the column's layout.
    auto* undoRow = new QHBoxLayout;
    undoButton = button(box, "undoButton", QStringLiteral("Отменить"));
    redoButton = button(box, "redoButton", QStringLiteral("Вернуть"));
    undoRow->addWidget(undoButton);
    undoRow->addWidget(redoButton);
    column->addLayout(undoRow);
    return box;
}

// Builds five tabs in this order: statement, tale, goal, solution and pictures. The goal tab and
// the statement tab each put a red label under their text for messages.
QWidget* TaskEditor::createTexts() {
    texts = new QTabWidget(this);
    texts->setObjectName(QStringLiteral("texts"));
    // Every tab stays in sight: the tab bar asks for the width of all its tabs instead of scrolling.
    texts->setUsesScrollButtons(false);
    // createStatementPage parents its page to texts, so texts must already be assigned above.
    texts->addTab(createStatementPage(), QStringLiteral("Условие"));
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
    // Stretch 1 goes to the edit, so the error label takes only the height its text needs.
    goalColumn->addWidget(goalEdit, 1);
    goalColumn->addWidget(goalErrors);
    texts->addTab(goalPage, QStringLiteral("Цель"));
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
    picturesNote->setObjectName(QStringLiteral("picturesNote"));
    picturesNote->setWordWrap(true);
    picturesColumn->addWidget(backgroundButton);
    picturesColumn->addWidget(pictureButton);
    picturesColumn->addWidget(picturesNote);
    // The trailing stretch keeps the buttons and note at the top of the tab.
    picturesColumn->addStretch(1);
    texts->addTab(picturesPage, QStringLiteral("Рисунки"));
    return texts;
}

// The statement and, under it, a warning when the main window's task text box would hide part of it.
QWidget* TaskEditor::createStatementPage() {
    // This depends on texts already existing; createTexts assigns it before calling here.
    auto* page = new QWidget(texts);
    auto* column = new QVBoxLayout(page);
    statementEdit = new QPlainTextEdit(page);
    statementEdit->setObjectName(QStringLiteral("statementEdit"));
    statementNote = new QLabel(page);
    statementNote->setObjectName(QStringLiteral("statementNote"));
    statementNote->setWordWrap(true);
    statementNote->setTextFormat(Qt::PlainText);
    statementNote->setStyleSheet(QStringLiteral("color: #c00000"));
    column->addWidget(statementEdit, 1);
    column->addWidget(statementNote);
    return page;
}

// Creates the four action buttons with this window as parent; createControls places them in the
// bottom row. "Показать вариант" starts disabled.
void TaskEditor::createButtons() {
    checkButton = button(this, "checkButton", QStringLiteral("Проверить"));
    showVariantButton = button(this, "showVariantButton", QStringLiteral("Показать вариант"));
    showVariantButton->setEnabled(false);
    saveButton = button(this, "saveButton", QStringLiteral("Сохранить"));
    closeButton = button(this, "closeButton", QStringLiteral("Закрыть"));
}

// Wires every control to the editor, so it must be called after createControls. A press on the
// canvas calls beginStroke, which clears strokeRemembered_. Each painted cell then calls
// paintCell, and only the first real change of a drag saves the field for undo, so one drag is
// undone in one step.
void TaskEditor::connectControls() {
    canvas->pressed = [this] { beginStroke(); };
    canvas->paint = [this](int x, int y, bool empty) { paintCell(x, y, empty); };
    // idClicked passes the button's id, which is the CellTool value given to addButton.
    connect(tools, &QButtonGroup::idClicked, this, [this](int id) { setTool(static_cast<CellTool>(id)); });
    connect(letterEdit, &QLineEdit::textChanged, this, &TaskEditor::setLetter);
    for (std::size_t i = 0; i < colourBoxes.size(); ++i) {
        // i is captured by value, so each box writes its own flag, which cellForTool reads when it
        // builds a random-colour cube.
        connect(colourBoxes[i], &QCheckBox::toggled, this, [this, i](bool on) { randomColours_[i] = on; });
    }
    connect(undoButton, &QPushButton::clicked, this, &TaskEditor::undo);
    connect(redoButton, &QPushButton::clicked, this, &TaskEditor::redo);
    // The shortcut is scoped to the canvas and its children, so it fires only while focus is
    // there; in the text boxes these keys stay with the edits themselves.
    auto* undoKey =
        new QShortcut(QKeySequence::Undo, canvas, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(undoKey, &QShortcut::activated, this, &TaskEditor::undo);
    auto* redoKey =
        new QShortcut(QKeySequence::Redo, canvas, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(redoKey, &QShortcut::activated, this, &TaskEditor::redo);
    connect(goalEdit, &QPlainTextEdit::textChanged, this, &TaskEditor::checkGoal);
    connect(statementEdit, &QPlainTextEdit::textChanged, this, &TaskEditor::checkStatementLength);
    // Changes to the goal and the solution mark the task edited. The statement edit is wired above
    // only to its length check.
    for (QPlainTextEdit* edit : {goalEdit, static_cast<QPlainTextEdit*>(solutionEdit)}) {
        connect(edit, &QPlainTextEdit::textChanged, this, &TaskEditor::edited);
    }
    connect(newButton, &QPushButton::clicked, this, &TaskEditor::newTask);
    connect(openButton, &QPushButton::clicked, this,
            [this] { openTask(taskList->currentText().toStdString()); });
    connect(backgroundButton, &QPushButton::clicked, this, [this] {
        // Only the background is drawn by showBoard through backPicture_, so the field is redrawn
        // only when a picture was actually chosen. The task picture, passed with nullptr, needs no
        // redraw.
        if (choosePicture(background_, &backPicture_, QStringLiteral("Фон поля"))) {
            redraw();
        }
    });
    connect(pictureButton, &QPushButton::clicked, this,
            [this] { choosePicture(picture_, nullptr, QStringLiteral("Рисунок задачи")); });
    connect(checkButton, &QPushButton::clicked, this, &TaskEditor::checkClick);
    connect(showVariantButton, &QPushButton::clicked, this, &TaskEditor::showFailingVariant);
    connect(saveButton, &QPushButton::clicked, this, &TaskEditor::saveClick);
    // Closing only hides the window, so its controls and state remain for the next time it is
    // shown.
    connect(closeButton, &QPushButton::clicked, this, &TaskEditor::hide);
}

} // namespace kuzbrik
