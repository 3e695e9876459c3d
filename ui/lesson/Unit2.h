// The task chooser: a list of the tasks with a search box and a preview picture.
#pragma once

#include "ui/common/dialog_window.h"
#include "ui/lesson/task_marks.h"

#include <QSet>

#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kuzbrik {

struct Windows;

class TForm2 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm2(Windows& windows);

    // "Задача" on the main window: stops a run, reads the task folder again and shows the list, or
    // says that there is no task.
    void open();
    void BitBtn1Click(); // "Отмена"

    // The index selected when the chooser was last left: 0 at start, -1 when nothing was selected.
    int rememberedPosition() const { return remembered_; }

protected:
    void closeRequested() override { BitBtn1Click(); }
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();   // fills the list and selects the remembered task
    void FormDeactivate(); // remembers the selected task
    void Edit1Change();    // search
    void preview();
    void BitBtn2Click(); // "Загрузить"

    void createControls();
    // In a class: the tasks in the class's order, each with its mark, and the legend under them.
    void listTasks();
    void showClassLayout(bool inClass);
    int selectedRow() const;
    void selectRow(int row);
    void leave();

    QListWidget* ListBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QListWidget* FileListBox1 = nullptr; // hidden: the folder's field files
    QLabel* marksLegend = nullptr;       // under the list while a class is joined

    std::vector<ChooserTask> tasks_; // the list's rows: each task and the folder it loads from

    Windows& windows_;
    int remembered_ = 0;
    QSet<int> keysDownInList_; // pressed while the list had the focus, not yet let go
};

} // namespace kuzbrik
