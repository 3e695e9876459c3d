// The task editor's window as the teacher sees it: the field's labels and drawing, the result line
// and the variant it shows, the tabs and buttons at 1024 x 768, the statement's length, and the
// task it opens on.
#include "task_editor_fixture.h"
#include "ui_fixture.h"

#include "text/textfile.h"
#include "ui/board/field_canvas.h"
#include "ui/board/picture_box.h"
#include "ui/editor/program_editor.h"
#include "ui/teacher/task_editor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

class TaskEditorWindow : public OpenTaskEditor {
protected:
    // The part of the field picture that shows one cell (board coordinates, y from the top).
    static QImage cellPicture(int x, int y) {
        const QImage& field = control<FieldCanvas>(editor(), "fieldCanvas")->image();
        const int side = field.width() / kFieldSize;
        return field.copy((x - 1) * side, (y - 1) * side, side, side);
    }
    // A task whose solution fails on some variants: a hidden cell and a cube of random colour.
    static void makeFailingTask() {
        control<QLineEdit>(editor(), "nameEdit")->setText(QStringLiteral("Не решается"));
        editor().setTool(CellTool::Hidden);
        editor().paintCell(3, 8, false);
        editor().paintCell(3, 7, false);
        editor().setTool(CellTool::RandomColour);
        editor().setRandomColours({true, false, true, false});
        editor().paintCell(8, 1, false);
        control<QPlainTextEdit>(editor(), "goalEdit")->setPlainText(QStringLiteral("клетка c1: серый кубик"));
    }
    // The middle of each quarter of a cube of random colour is green or red.
    static void expectOnlyGreenOrRed(const QImage& cell) {
        const QRgb green = qRgb(0, 128, 0) & RGB_MASK;
        const QRgb red = qRgb(255, 0, 0) & RGB_MASK;
        const int q = cell.width() / 4;
        for (const QPoint at : {QPoint(q, q), QPoint(3 * q, q), QPoint(q, 3 * q), QPoint(3 * q, 3 * q)}) {
            const QRgb pixel = cell.pixel(at) & RGB_MASK;
            EXPECT_TRUE(pixel == green || pixel == red)
                << at.x() << "," << at.y() << ": " << std::hex << pixel;
        }
    }
    static QPoint placeOf(const QWidget* control) { return control->mapTo(&editor(), QPoint(0, 0)); }
};

TEST_F(TaskEditorWindow, TheFieldIsLabelledLikeTheMainWindows) {
    const QRect field(placeOf(control<FieldCanvas>(editor(), "fieldCanvas")),
                      control<FieldCanvas>(editor(), "fieldCanvas")->size());
    PictureBox* rows = control<PictureBox>(&editor(), "rowLabels");
    PictureBox* columns = control<PictureBox>(&editor(), "columnLabels");
    ASSERT_TRUE(rows && columns);
    EXPECT_TRUE(rows->isVisible() && columns->isVisible());
    const QRect rowPlace(placeOf(rows), rows->size());
    const QRect columnPlace(placeOf(columns), columns->size());
    EXPECT_EQ(rowPlace.right() + 1, field.left()) << "the rows 8..1 just left of the field";
    EXPECT_EQ(rowPlace.top(), field.top());
    EXPECT_GE(rowPlace.height(), field.height() - 5);
    EXPECT_EQ(columnPlace.top(), field.bottom() + 1) << "the columns a..h just under it";
    EXPECT_EQ(columnPlace.left(), field.left());
    EXPECT_EQ(columnPlace.width(), field.width());
    EXPECT_FALSE(rows->image().isNull());
    EXPECT_FALSE(columns->image().isNull());
}

// A field without a start cell shows no executor anywhere: a8 looks as it did while a1 was the start.
TEST_F(TaskEditorWindow, AFieldWithoutAStartCellShowsNoExecutor) {
    const QImage a8WithAStart = cellPicture(1, 1);
    editor().setTool(CellTool::Empty);
    editor().paintCell(1, 8, false); // the new task's start on a1
    EXPECT_EQ(cellPicture(1, 1), a8WithAStart);
}

// Only the ticked colours are drawn in the quarters, and the cube may take only those.
TEST_F(TaskEditorWindow, ACubeOfRandomColourShowsOnlyItsPossibleColours) {
    editor().setTool(CellTool::RandomColour);
    editor().setRandomColours({true, false, true, false});
    editor().paintCell(4, 4, false);
    for (std::size_t quarter = 1; quarter <= 4; ++quarter) {
        const int colour = editor().cells()[4][4].colors[quarter];
        EXPECT_TRUE(colour == 1 || colour == 3) << quarter << ": " << colour;
    }
    expectOnlyGreenOrRed(cellPicture(4, 4));
}

// A task file may give a quarter a colour the cube cannot take (5 or 6 are gray): the editor draws
// the possible colours there and keeps the file's digits.
TEST_F(TaskEditorWindow, AnOpenedCubeOfRandomColourShowsOnlyItsPossibleColours) {
    control<QLineEdit>(editor(), "nameEdit")->setText(QStringLiteral("Серые четверти"));
    editor().setTool(CellTool::RandomColour);
    editor().setRandomColours({true, false, true, false});
    editor().paintCell(4, 4, false);
    control<QPlainTextEdit>(editor(), "goalEdit")->setPlainText(QStringLiteral("исполнитель на старте"));
    ASSERT_TRUE(editor().saveClick()) << control<QLabel>(editor(), "resultLine")->text().toStdString();
    const fs::path field = fs::path(dataDir()) / "usl/Серые четверти.kzb";
    std::string bytes = readFileBytes(field.string(), 1 << 20).value();
    const std::size_t cube = bytes.find("1313");
    ASSERT_NE(cube, std::string::npos) << bytes;
    bytes.replace(cube, 4, "1356");
    ASSERT_TRUE(writeFileAtomic(field.string(), bytes).ok());

    ASSERT_TRUE(editor().openTask("Серые четверти"));
    for (const char* part : {".kzb", ".usl", ".goal", ".bgd", ".pic"}) {
        fs::remove(fs::path(dataDir()) / (std::string("usl/Серые четверти") + part));
    }
    fs::remove(fs::path(dataDir()) / "podskazki/Серые четверти.pds");
    EXPECT_EQ(editor().cells()[4][4].colors[4], 6) << "the file's digits are kept";
    expectOnlyGreenOrRed(cellPicture(4, 4));
}

// A variant stays on the field only until the next check, save, showing of the window or edit; an
// edit also takes back the result, which no longer holds.
TEST_F(TaskEditorWindow, AShownVariantLastsUntilTheNextCheckShowingOrEdit) {
    makeFailingTask();
    const QImage own = control<FieldCanvas>(editor(), "fieldCanvas")->image();
    editor().checkClick();
    ASSERT_TRUE(control<QPushButton>(editor(), "showVariantButton")->isEnabled())
        << control<QLabel>(editor(), "resultLine")->text().toStdString();
    const struct {
        const char* after;
        std::function<void()> action;
    } leaves[] = {
        {"a check", [] { editor().checkClick(); }},
        {"a save", [] { editor().saveClick(); }},
        {"showing the window again",
         [] {
             editor().hide();
             form1().openTaskEditor();
         }},
    };
    for (const auto& leave : leaves) {
        editor().checkClick();
        editor().showFailingVariant();
        ASSERT_NE(control<FieldCanvas>(editor(), "fieldCanvas")->image(), own) << leave.after;
        leave.action();
        EXPECT_EQ(control<FieldCanvas>(editor(), "fieldCanvas")->image(), own) << leave.after;
    }
    const struct {
        const char* edit;
        std::function<void()> action;
    } edits[] = {
        {"a painted cell", [] { editor().paintCell(5, 5, false); }},
        {"undo", [] { editor().undo(); }},
        {"the goal",
         [] { control<QPlainTextEdit>(editor(), "goalEdit")->appendPlainText(QStringLiteral("# ещё")); }},
        {"the solution",
         [] {
             control<ProgramEditor>(editor(), "solutionEdit")->appendPlainText(QStringLiteral("{ ещё }"));
         }},
    };
    for (const auto& edit : edits) {
        editor().checkClick();
        editor().showFailingVariant();
        ASSERT_FALSE(control<QLabel>(editor(), "resultLine")->text().isEmpty());
        editor().setTool(CellTool::Wall);
        editor().beginStroke();
        edit.action();
        EXPECT_TRUE(control<QLabel>(editor(), "resultLine")->text().isEmpty()) << edit.edit;
        EXPECT_FALSE(control<QPushButton>(editor(), "showVariantButton")->isEnabled()) << edit.edit;
        const QImage afterEdit = control<FieldCanvas>(editor(), "fieldCanvas")->image();
        editor().prepareToShow(""); // draws the task's own field
        EXPECT_EQ(afterEdit, control<FieldCanvas>(editor(), "fieldCanvas")->image()) << edit.edit;
    }
}

TEST_F(TaskEditorWindow, TheButtonsStayWhereTheyAreWhenAResultAppears) {
    QApplication::processEvents();
    const QPoint before = placeOf(control<QPushButton>(editor(), "checkButton"));
    control<QPlainTextEdit>(editor(), "goalEdit")
        ->setPlainText(QStringLiteral("клетка z9: стена\nклетка y1: стена"));
    editor().setTool(CellTool::Empty);
    editor().paintCell(1, 8, false);
    editor().checkClick(); // no name, no start and two faulty goal lines: four lines of result
    QApplication::processEvents();
    EXPECT_GE(control<QLabel>(editor(), "resultLine")->text().count(QLatin1Char('\n')), 3);
    EXPECT_EQ(placeOf(control<QPushButton>(editor(), "checkButton")), before);
}

// At 1024 x 768 the window fits the screen and every tab is in sight, without scroll arrows.
TEST_F(TaskEditorWindow, EveryTabIsInSightAt1024By768) {
    EXPECT_LE(editor().frameGeometry().width(), 1024);
    EXPECT_LE(editor().frameGeometry().height(), 768 - 40);
    QTabBar* bar = control<QTabWidget>(editor(), "texts")->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << bar->tabText(i).toStdString();
    }
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>()) {
        EXPECT_FALSE(arrow->isVisible()) << "a scroll arrow";
    }
}

TEST_F(TaskEditorWindow, WithoutANameGoalErrorsNameTheGoalsTab) {
    control<QPlainTextEdit>(editor(), "goalEdit")->setPlainText(QStringLiteral("клетка z9: стена"));
    EXPECT_TRUE(control<QLabel>(editor(), "goalErrors")
                    ->text()
                    .startsWith(QStringLiteral("На вкладке «Цель» в строке 1: ")))
        << control<QLabel>(editor(), "goalErrors")->text().toStdString();
    editor().checkClick();
    const QString result = control<QLabel>(editor(), "resultLine")->text();
    EXPECT_TRUE(result.contains(QStringLiteral("На вкладке «Цель» в строке 1: "))) << result.toStdString();
    EXPECT_FALSE(result.contains(QStringLiteral("usl/"))) << result.toStdString();
}

TEST_F(TaskEditorWindow, TheTaskListStandsOnTheMainWindowsTask) {
    for (const char* task : {"Тайник", "Лесенка"}) {
        editor().hide();
        loadTask(task);
        form1().openTaskEditor();
        EXPECT_EQ(control<QComboBox>(editor(), "taskList")->currentText(), QString::fromUtf8(task));
    }
}

// The main window shows four lines of the statement; a longer one gets a warning while it is typed.
TEST_F(TaskEditorWindow, AStatementLongerThanTheTaskTextBoxIsWarnedOf) {
    const QString sentence = QStringLiteral("Проведи Кузябрика в правый верхний угол поля. ");
    control<QPlainTextEdit>(editor(), "statementEdit")->setPlainText(sentence.repeated(2));
    EXPECT_TRUE(control<QLabel>(editor(), "statementNote")->text().isEmpty())
        << control<QLabel>(editor(), "statementNote")->text().toStdString();
    control<QPlainTextEdit>(editor(), "statementEdit")->setPlainText(sentence.repeated(6));
    EXPECT_TRUE(
        control<QLabel>(editor(), "statementNote")->text().contains(QStringLiteral("видно строк: 4 из ")))
        << control<QLabel>(editor(), "statementNote")->text().toStdString();
    control<QPlainTextEdit>(editor(), "statementEdit")->setPlainText(QStringLiteral("1\n2\n3\n4\n5"));
    EXPECT_FALSE(control<QLabel>(editor(), "statementNote")->text().isEmpty())
        << "five short lines are five lines too";
    control<QPlainTextEdit>(editor(), "statementEdit")->clear();
    EXPECT_TRUE(control<QLabel>(editor(), "statementNote")->text().isEmpty());
}

} // namespace
} // namespace kuzbrik::testing
