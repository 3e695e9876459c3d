/*
 * Lets the pupil choose a task. open builds tasks_, from the class task list when a class is
 * joined or else from the task files of the data folder with that folder for each task. It then
 * disables the main window and shows the chooser. FormActivate fills ListBox1 from tasks_ in the
 * same order, so a row number also indexes tasks_, which preview and BitBtn2Click use to find the
 * task's folder. Typing, pressing an item or letting go of a key in the list previews the task;
 * Загрузить or a double click loads it. Hiding remembers the selected row for the next opening.
 */
#include "ui/lesson/Unit2.h"
#include "ui/lesson/lesson_names.h"

#include "field_render/jpeg.h"
#include "field_render/task_loader.h"
#include "files/paths.h"
#include "ui/classroom/pupil_class.h"
#include "ui/common/controls.h"
#include "ui/common/dialogs.h"
#include "ui/lesson/task_list.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/windows.h"

#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kuzbrik {
namespace {

// Used as the row height and, less 2, as the height of the mark icons, which are 38 by 18.
constexpr int kItemHeight = 20;
constexpr int kHeight = 325;
// In a class the window grows from 325 to 369, and the legend sits at y 325, just under the usual
// controls.
constexpr int kLegendHeight = 44; // added below the search row while a class is joined
constexpr int kMarkWidth = 38;

// What the preview shows until the first task is looked at.
QPixmap startPicture() {
    // Same size as Image1, 130 by 121.
    QPixmap picture(130, 121);
    picture.fill(QColor(224, 236, 244));
    QPainter painter(&picture);
    painter.setPen(QColor(0, 128, 128));
    painter.setFont(arial(72, true));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return picture;
}

} // namespace

TForm2::TForm2(Windows& windows) : DialogWindow(QStringLiteral("Выберите задачу")), windows_(windows) {
    setObjectName(QStringLiteral("Form2"));
    setFixedSize(438, kHeight);
    createControls();
    nameChooserControls(*this);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm2::Edit1Change);
    connect(ListBox1, &QListWidget::itemPressed, this, &TForm2::preview);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm2::BitBtn2Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    // The filter is installed so the list's key presses and releases pass through eventFilter.
    ListBox1->installEventFilter(this);
}

void TForm2::createControls() {
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 7, 261, 274);
    ListBox1->setFont(arial(16));
    Label1 = new QLabel(QStringLiteral("Поиск:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial(16, true));
    Label1->move(24, 296);
    Label1->adjustSize();
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(88, 288, 181, 32);
    Edit1->setFont(arial(16));
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(275, 13, 156, 308);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(288, 20, 130, 121);
    Image1->setScaledContents(true);
    Image1->setPixmap(startPicture());
    BitBtn2 = makeButton(this, "BitBtn2", {288, 256, 137, 26}, QStringLiteral("Загрузить"), arial(14, true));
    BitBtn2->setDefault(true);
    BitBtn1 = makeButton(this, "BitBtn1", {288, 288, 137, 26}, QStringLiteral("Отмена"), arial(14, true));
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->hide();
    marksLegend = new QLabel(this);
    marksLegend->setObjectName(QStringLiteral("marksLegend"));
    marksLegend->setGeometry(8, kHeight, 422, kLegendHeight - 4);
    marksLegend->setFont(arial(12));
    marksLegend->setTextFormat(Qt::RichText);
    marksLegend->hide();
}

void TForm2::open() {
    MainWindow& main = windows_.mainWindow();
    windows_.session().runState.runActive = false;
    FileListBox1->clear();
    // The hidden list is rebuilt on every opening and only serves as the source of task file names
    // outside a class.
    FileListBox1->addItems(taskFileNames(windows_.session().dataDir));
    const PupilClass& pupil = main.pupilClass();
    tasks_.clear();
    if (pupil.joined()) {
        tasks_ = classTaskList(pupil.folder().tasks, pupil.folder().dataDir, pupil.workingFolder());
    } else {
        const QString folder = QString::fromStdString(windows_.session().dataDir);
        for (int i = 0; i < FileListBox1->count(); ++i) {
            // Each file name is turned into a task name by taskNameOf, and every task gets the
            // same data folder.
            tasks_.push_back({taskNameOf(FileListBox1->item(i)->text()), folder});
        }
    }
    // With no tasks the pupil only gets a message: the main window stays enabled and the chooser
    // is not shown.
    if (tasks_.empty()) {
        dialogs::message(main.asWidget(), QStringLiteral("Нет ни одной задачи."));
        return;
    }
    // The main window is disabled before the chooser shows, and the list is filled in FormActivate
    // after showCentred.
    main.setMainEnabled(false);
    showClassLayout(pupil.joined());
    showCentred();
    FormActivate();
    Edit1->setFocus();
}

void TForm2::showClassLayout(bool inClass) {
    setFixedSize(438, inClass ? kHeight + kLegendHeight : kHeight);
    marksLegend->setVisible(inClass);
    if (inClass) {
        marksLegend->setText(kuzbrik::marksLegend());
    }
    // The icon size is set only in a class. Outside one, listTasks gives items no icon, so the
    // size does not matter.
    if (inClass) {
        ListBox1->setIconSize(QSize(kMarkWidth, kItemHeight - 2));
    }
}

// Scrolled to the end first and then back, so that the remembered task stands low in the view.
void TForm2::FormActivate() {
    listTasks();
    // A remembered row that is no longer in the list, for example after the list got shorter,
    // makes selectRow clear the selection.
    selectRow(ListBox1->count() - 1);
    selectRow(remembered_);
    setWindowTitle(QStringLiteral("Выберите задачу   (Число задач:%1)").arg(ListBox1->count()));
    // Re-applies the search text left from the last opening and previews whatever is then
    // selected.
    Edit1Change();
}

// The mark is the item's icon, so the item's text stays the task's name for the search and the load.
void TForm2::listTasks() {
    ListBox1->clear();
    const PupilClass& pupil = windows_.mainWindow().pupilClass();
    // The progress is read once for the whole list.
    const classroom::Progress progress = pupil.progress();
    for (const ChooserTask& task : tasks_) {
        auto* item = new QListWidgetItem(task.name, ListBox1);
        item->setSizeHint(QSize(0, kItemHeight));
        if (!pupil.joined()) {
            continue;
        }
        const auto found = progress.find(task.name.toStdString());
        // A task that has no entry in the progress gets a default TaskProgress mark.
        const classroom::TaskProgress mark =
            found == progress.end() ? classroom::TaskProgress{} : found->second;
        // The icon is drawn at the window's device pixel ratio, so it stays sharp on high-density
        // screens.
        item->setIcon(QIcon(markPicture(mark, kMarkWidth, kItemHeight - 2, devicePixelRatioF())));
        item->setToolTip(QString::fromStdString(classroom::markWords(mark)));
    }
}

void TForm2::FormDeactivate() {
    // Reached from hideEvent, so every way of leaving (loading, Отмена or closing the window)
    // stores the row.
    remembered_ = selectedRow();
}

// The first task, in list order, that begins with the search text, letter case significant; no
// match and an empty text leave the selection as it is.
void TForm2::Edit1Change() {
    const QString wanted = Edit1->text();
    // For example, "За" selects the first of "Задача1" and "Задача2", while "за" matches neither
    // and keeps the selection.
    for (int i = 0; !wanted.isEmpty() && i < ListBox1->count(); ++i) {
        if (ListBox1->item(i)->text().startsWith(wanted, Qt::CaseSensitive)) {
            selectRow(i);
            break;
        }
    }
    // The preview runs even without a match, showing the picture of whatever row is selected.
    preview();
}

// A picture that cannot be shown leaves the previous one; the task can still be chosen.
void TForm2::preview() {
    const int row = selectedRow();
    if (row < 0) {
        return;
    }
    const std::string task = ListBox1->item(row)->text().toStdString();
    // displayName is used only in messages; the file itself is found by dataPath in the row's own
    // task folder.
    const std::string displayName = "usl/" + task + ".pic";
    // This relies on listTasks having added the rows in the order of tasks_.
    const std::string folder = tasks_[static_cast<std::size_t>(row)].folder.toStdString();
    const std::optional<std::string> path = dataPath(folder, {"usl", task + ".pic"});
    const Result<QImage> picture = path ? decodeJpegFile(*path, displayName)
                                        : Result<QImage>::failure("файл " + displayName + " не найден");
    if (!picture.ok()) {
        dialogs::message(this,
                         QString::fromStdString("Не удалось показать рисунок задачи: " + picture.error()));
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(picture.value()));
}

// A task that fails to load changes nothing: the pupil's program stays in the editor.
void TForm2::BitBtn2Click() {
    const int row = selectedRow();
    if (row < 0 || ListBox1->item(row)->text().isEmpty()) {
        return;
    }
    const std::string task = ListBox1->item(row)->text().toStdString();
    const std::string folder = tasks_[static_cast<std::size_t>(row)].folder.toStdString();
    // The chooser is hidden and the main window enabled before loading. That way hideEvent has
    // already stored the row, and a failure message appears over a usable main window.
    leave();
    MainWindow& main = windows_.mainWindow();
    const Status loaded = main.loadTaskFrom(folder, task);
    if (!loaded.ok()) {
        dialogs::message(main.asWidget(), QString::fromStdString(loaded.error()));
    }
}

void TForm2::BitBtn1Click() {
    leave();
}

void TForm2::leave() {
    hide();
    windows_.mainWindow().setMainEnabled(true);
}

void TForm2::hideEvent(QHideEvent* event) {
    // The row is saved before the base class handles the hide.
    FormDeactivate();
    DialogWindow::hideEvent(event);
}

// A key previews when it is let go, but only a key pressed in the list: the release of the key that
// closed a message box would otherwise preview again and bring the same box back.
bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        // Only keys pressed while the list has focus are recorded.
        keysDownInList_.insert(static_cast<QKeyEvent*>(event)->key());
    }
    if (watched == ListBox1 && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat releases are ignored, so holding an arrow previews once, when it is let go.
        // remove returns true only for a recorded key, so Enter pressed in a message box and
        // released over the list does not preview.
        if (!key->isAutoRepeat() && keysDownInList_.remove(key->key())) {
            preview();
        }
    }
    // The filter never consumes an event; every event still reaches the list.
    return DialogWindow::eventFilter(watched, event);
}

int TForm2::selectedRow() const {
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    // Returns the row of the first selected item, or -1 when nothing is selected.
    return selected.isEmpty() ? -1 : ListBox1->row(selected.front());
}

// A row outside the list leaves nothing selected.
void TForm2::selectRow(int row) {
    if (row < 0 || row >= ListBox1->count()) {
        ListBox1->clearSelection();
        // The current row is cleared as well, so no item is left current after the selection is
        // removed.
        ListBox1->setCurrentRow(-1);
        return;
    }
    ListBox1->setCurrentRow(row);
    ListBox1->scrollToItem(ListBox1->item(row));
}

} // namespace kuzbrik
