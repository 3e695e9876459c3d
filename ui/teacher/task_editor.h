// The task editor: a teacher draws the field, writes the statement, the tale, the goal and the
// solution, proves the solution on every variant and saves the task, never a broken one.
#pragma once

#include "field/board.h"
#include "field_render/sprites.h"
#include "verify/goal.h"
#include "verify/task_draft.h"

#include <QDialog>

#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kuzbrik {

class FieldCanvas;
class PictureBox;
class ProgramEditor;

// What a click on the field puts into a cell.
enum class CellTool { Empty, Wall, Gray, Green, Blue, Red, Yellow, Letter, Hidden, RandomColour, Start };

class TaskEditor : public QDialog {
    Q_OBJECT
public:
    TaskEditor(const std::string& dataDir, const Sprites& sprites, QWidget* parent);

    // Before each showing: the task folder is read again, the list stands on `loadedTask` (the task
    // of the main window, if it is in the folder) and the field shows the task, not a variant.
    void prepareToShow(const std::string& loadedTask);

    void newTask();
    // Opens a task of the data folder; false (with a message) when it cannot be read.
    bool openTask(const std::string& name);

    // The cell tool and painting, as a click on the field uses them.
    void setTool(CellTool tool);
    void setLetter(const QString& letter);
    void setRandomColours(const std::array<bool, 4>& colours); // green, blue, red, yellow
    void paintCell(int x, int y, bool empty); // one cell, board coordinates 1..8 (y from the top)
    void beginStroke();                       // a press: later paints of the stroke undo as one
    void undo();
    void redo();

    TaskDraft draft(bool withPictures = true) const; // pictures are JPEG-encoded only when asked
    const Grid& cells() const { return cells_; }

    // "Проверить" and "Сохранить"; the result line says what came out.
    void checkClick();
    bool saveClick();
    void showFailingVariant();

private:
    void createControls();
    QWidget* createField();
    QWidget* createStatementPage();
    QWidget* createPalette();
    QWidget* createTexts();
    void createButtons();
    void connectControls();
    void refreshTaskList();
    void checkGoal();
    void checkStatementLength();
    // The field, the goal or the solution changed: the task's own field again, and no result.
    void edited();
    DraftCheck runCheck(const TaskDraft& task);
    void showCheck(const DraftCheck& check);
    void addPictures(TaskDraft& task) const;
    void redraw();
    // `start`: where a variant's run began, for the goal's start cell; the task's own field offers
    // its start cells.
    void showBoard(const Board& board, bool ownField, std::optional<Place> start = std::nullopt);
    Grid shownCells() const;
    void rememberForUndo();
    bool choosePicture(std::string& bytes, QImage* decoded, const QString& title);
    void updatePicturesNote();
    TCell cellForTool() const;
    static Grid emptyTaskGrid(); // every cell free, the start on a1

    QLineEdit* nameEdit = nullptr;
    QComboBox* taskList = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* newButton = nullptr;
    FieldCanvas* canvas = nullptr;
    PictureBox* rowLabels = nullptr;    // 8..1 left of the field
    PictureBox* columnLabels = nullptr; // a..h under it
    QButtonGroup* tools = nullptr;
    QLineEdit* letterEdit = nullptr;
    std::array<QCheckBox*, 4> colourBoxes{};
    QPushButton* undoButton = nullptr;
    QPushButton* redoButton = nullptr;
    QTabWidget* texts = nullptr;
    QPlainTextEdit* statementEdit = nullptr;
    QLabel* statementNote = nullptr; // a statement the main window cannot show unscrolled
    QPlainTextEdit* taleEdit = nullptr;
    QPlainTextEdit* goalEdit = nullptr;
    QLabel* goalErrors = nullptr;
    ProgramEditor* solutionEdit = nullptr;
    QPushButton* backgroundButton = nullptr;
    QPushButton* pictureButton = nullptr;
    QLabel* picturesNote = nullptr;
    QPushButton* checkButton = nullptr;
    QPushButton* showVariantButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* resultLine = nullptr;

    std::string dataDir_;
    const Sprites& sprites_;
    Grid cells_{};
    std::vector<Grid> undo_;
    std::vector<Grid> redo_;
    bool strokeRemembered_ = false;
    CellTool tool_ = CellTool::Wall;
    QString letter_ = QStringLiteral("А");
    std::array<bool, 4> randomColours_{true, true, true, true};
    QImage gridPicture_;     // the data folder's setka.bmp
    QImage backPicture_;     // what the field is drawn on
    std::string background_; // JPEG bytes chosen or kept; empty: the grid picture
    std::string picture_;    // JPEG bytes chosen or kept; empty: drawn from the field
    std::optional<VariantFailure> failure_;
    std::optional<Goal> goal_; // the goal as typed, drawn faintly over the field while it parses
};

} // namespace kuzbrik
