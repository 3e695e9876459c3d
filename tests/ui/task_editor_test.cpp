// The task editor: painting every kind of cell, undo and redo, the refusals, saving all or nothing,
// and a saved task that loads in the chooser and is solved by its hint on every variant.
#include "dead_process.h"
#include "main_window_probe.h"
#include "ui_fixture.h"

#include "field_render/task_loader.h"
#include "files/paths.h"
#include "text/textfile.h"
#include "ui/board/field_canvas.h"
#include "ui/common/dialogs.h"
#include "ui/editor/program_editor.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/windows.h"
#include "ui/teacher/Unit13.h"
#include "ui/teacher/password_edit.h"
#include "ui/teacher/task_editor.h"
#include "verify/check_all.h"
#include "verify/task_for_check.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

// Each test starts with the editor open on a new task. made_ lists the task names a test may
// write, and teardown deletes every file of each such task.
class TaskEditorTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form1().openTaskEditor();
        editor().newTask();
    }
    void TearDown() override {
        // Each pattern has one '%', replaced by the task's name, so a name gives seven paths such
        // as usl/Выбор.kzb. Removing a path that does not exist only returns false.
        for (const std::string& name : made_) {
            for (const char* part : {"usl/%.kzb", "usl/%.usl", "usl/%.goal", "usl/%.bgd", "usl/%.pic",
                                     "podskazki/%.pds", "skazka/%.txt"}) {
                std::string path = part;
                path.replace(path.find('%'), 1, name);
                fs::remove(fs::path(dataDir()) / path);
            }
        }
        editor().hide();
        UiTest::TearDown();
    }
    // The editor is found as a child of the main window by its object name and dereferenced as is.
    static TaskEditor& editor() { return *form1().findChild<TaskEditor*>(QStringLiteral("taskEditor")); }
    // A small task with every open choice: a random colour and a hidden region.
    void makeTaskWithChoices(const std::string& name) {
        // The name is listed before anything is saved, so teardown also cleans up after a test
        // that stops half way.
        made_.push_back(name);
        control<QLineEdit>(editor(), "nameEdit")->setText(QString::fromStdString(name));
        editor().setTool(CellTool::Hidden);
        // paintCell takes x for the column and y counted upward from the bottom: (3, 8) is c1 and
        // (8, 1) is h8, row = 9 − y.
        editor().paintCell(3, 8, false); // c1
        editor().paintCell(3, 7, false); // c2
        editor().setTool(CellTool::RandomColour);
        editor().setRandomColours({true, false, true, false}); // green or red
        editor().paintCell(8, 1, false);                       // h8
        control<QPlainTextEdit>(editor(), "statementEdit")->setPlainText(QStringLiteral("Ничего не делай."));
        // The goal holds for the untouched field, so the empty program below solves every variant;
        // the check later reports four.
        control<QPlainTextEdit>(editor(), "goalEdit")
            ->setPlainText(QStringLiteral("клетки c1-c2: ровно 1 серый кубик\nисполнитель на старте"));
        control<ProgramEditor>(editor(), "solutionEdit")->setPlainText(QStringLiteral("начало\nконец"));
    }
    std::vector<std::string> made_;
};

// Every painting tool is used on its own cell along y = 1, and the saved task is loaded back with
// kuzbrik::loadTask to compare each cell's kind.
TEST_F(TaskEditorTest, EveryKindPaintedIsWrittenAndReadBack) {
    made_.push_back("Все клетки");
    control<QLineEdit>(editor(), "nameEdit")->setText(QStringLiteral("Все клетки"));
    struct Paint {
        CellTool tool;
        int x;
        char32_t kind;
    };
    const Paint paints[] = {{CellTool::Wall, 1, kWall},         {CellTool::Gray, 2, kGrayCube},
                            {CellTool::Green, 3, kGreenCube},   {CellTool::Blue, 4, kBlueCube},
                            {CellTool::Red, 5, kRedCube},       {CellTool::Yellow, 6, kYellowCube},
                            {CellTool::Letter, 7, kLetterCube}, {CellTool::Hidden, 8, kHidden}};
    editor().setLetter(QStringLiteral("Ж"));
    for (const Paint& paint : paints) {
        editor().setTool(paint.tool);
        editor().paintCell(paint.x, 1, false);
    }
    editor().setTool(CellTool::RandomColour);
    editor().setRandomColours({false, true, false, true});
    editor().paintCell(1, 3, false);
    editor().setTool(CellTool::Start);
    editor().paintCell(2, 5, false);
    // Cell a8 is (1, 1), painted as a wall just below, so this goal holds on the field as painted.
    control<QPlainTextEdit>(editor(), "goalEdit")->setPlainText(QStringLiteral("клетка a8: стена"));
    ASSERT_TRUE(editor().saveClick()) << control<QLabel>(editor(), "resultLine")->text().toStdString();

    Board board;
    TaskAssets assets;
    // Qualified with kuzbrik:: so that this four-argument loadTask is called and not the
    // one-argument loadTask used elsewhere in the tests.
    const Result<LoadedTask> load = kuzbrik::loadTask(dataDir(), "Все клетки", board, assets);
    ASSERT_TRUE(load.ok()) << load.error();
    EXPECT_FALSE(load.value().oldFormat);
    for (const Paint& paint : paints) {
        EXPECT_EQ(board.taskPole[paint.x][1].kind, paint.kind) << paint.x;
    }
    EXPECT_EQ(board.taskPole[7][1].letter, "Ж");
    EXPECT_EQ(board.taskPole[1][3].kind, kUnknownColour);
    EXPECT_EQ(board.taskPole[1][3].colors[1], 2);
    EXPECT_EQ(board.taskPole[1][3].colors[2], 4);
    EXPECT_EQ(board.taskPole[2][5].kind, kStart);
    // The new task brings its own start at a1, (1, 8), so together with the painted one at (2, 5)
    // the count is 2.
    EXPECT_EQ(board.taskPole[1][8].kind, kStart) << "the new task's own start cell at a1";
    EXPECT_EQ(board.startCount, 2);
    EXPECT_FALSE(assets.picture.isNull()) << "a picture drawn from the field";
}

// beginStroke groups the following paints into one step. The second stroke changes nothing, so a
// single undo takes back both walls of the first.
TEST_F(TaskEditorTest, UndoAndRedoTakeAWholeStroke) {
    const Grid empty = editor().cells();
    editor().setTool(CellTool::Wall);
    editor().beginStroke();
    editor().paintCell(2, 2, false);
    editor().paintCell(3, 2, false);
    editor().beginStroke();
    editor().paintCell(4, 2, true); // a right click on an empty cell changes nothing
    EXPECT_EQ(editor().cells()[3][2].kind, kWall);
    editor().undo();
    EXPECT_EQ(editor().cells()[2][2].kind, kFree);
    EXPECT_EQ(editor().cells()[3][2].kind, kFree);
    editor().redo();
    EXPECT_EQ(editor().cells()[2][2].kind, kWall);
    EXPECT_EQ(editor().cells()[3][2].kind, kWall);
    editor().undo();
    // The second undo finds nothing left and must leave the field as it was on the new task.
    editor().undo(); // nothing more to take back
    EXPECT_EQ(editor().cells()[3][2].kind, empty[3][2].kind);
}

TEST_F(TaskEditorTest, AClickAndADragOnTheFieldPaint) {
    editor().setTool(CellTool::Wall);
    FieldCanvas* canvas = control<FieldCanvas>(editor(), "fieldCanvas");
    // One cell is width / kFieldSize pixels, and pixel column 0 falls in cell x = 1, so the press
    // at half a cell paints (1, 1).
    const int cell = canvas->width() / kFieldSize;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(cell / 2, cell / 2));
    // The move is built by hand so that it carries the held left button. Moving to 2.5 cells
    // paints (3, 1), which is where the drag ends.
    QMouseEvent move(QEvent::MouseMove, QPointF(cell * 2.5, cell / 2.0),
                     canvas->mapToGlobal(QPointF(cell * 2.5, cell / 2.0)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(cell * 2 + cell / 2, cell / 2));
    EXPECT_EQ(editor().cells()[1][1].kind, kWall);
    EXPECT_EQ(editor().cells()[3][1].kind, kWall);
    // A right click on the wall painted at (1, 1) clears it back to free.
    QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(cell / 2, cell / 2));
    EXPECT_EQ(editor().cells()[1][1].kind, kFree);
}

// Each case starts from a fresh task with all choices and spoils one thing. The save must fail
// with exactly one message containing the given phrase, and leave no field file behind.
TEST_F(TaskEditorTest, BrokenTasksAreNeverSaved) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* says;
    };
    const Case cases[] = {
        {"no start",
         [] {
             editor().setTool(CellTool::Empty);
             // Painting a1, (1, 8), empty removes the new task's only start.
             editor().paintCell(1, 8, false);
         },
         "нет клетки старта"},
        {"random colour without a colour",
         [] {
             editor().setTool(CellTool::RandomColour);
             editor().setRandomColours({false, false, false, false});
             editor().paintCell(5, 5, false);
         },
         "не выбран ни один цвет"},
        {"goal error",
         [] {
             // z9 is outside the field, so the goal is refused and the message points at its first
             // line.
             control<QPlainTextEdit>(editor(), "goalEdit")->setPlainText(QStringLiteral("клетка z9: стена"));
         },
         "строке 1"},
        {"solution fails",
         [] {
             // The empty solution never moves the robot to h8, so the check before saving fails.
             control<QPlainTextEdit>(editor(), "goalEdit")->setPlainText(QStringLiteral("исполнитель h8"));
         },
         "не решён"},
        {"bad name", [] { control<QLineEdit>(editor(), "nameEdit")->setText(QStringLiteral("a/b")); }, "«/»"},
        // Its hint would be written over the password file, or the footer.
        {"the password's name",
         [] { control<QLineEdit>(editor(), "nameEdit")->setText(QStringLiteral("3-2-1")); }, "файлом пароля"},
        {"the footer's name",
         [] { control<QLineEdit>(editor(), "nameEdit")->setText(QStringLiteral("2-3-1")); },
         "файлом нижней строки окна"},
        {"a letter Windows-1251 lacks",
         [] {
             editor().setTool(CellTool::Letter);
             editor().setLetter(QStringLiteral("Ω"));
             // The letter goes on (4, 4), which is d5 by row = 9 − y, as the message names it.
             editor().paintCell(4, 4, false);
         },
         "буква «Ω» на клетке d5 не записывается в файл поля"},
    };
    // The password file as it was: missing, or what another test left.
    const auto password = [] {
        // Read with a 1 MiB limit; "none" stands for a missing file, so absence before and after
        // also compares equal.
        const FileResult file = readFileBytes(dataDir() + "/podskazki/3-2-1.pds", 1 << 20);
        return file.ok() ? file.value() : std::string("none");
    };
    const std::string passwordBefore = password();
    for (const Case& c : cases) {
        editor().newTask();
        makeTaskWithChoices("Сломанная");
        c.spoil();
        dialogs::testHooks().messages.clear();
        EXPECT_FALSE(editor().saveClick()) << c.name;
        ASSERT_EQ(dialogs::testHooks().messages.size(), 1) << c.name;
        EXPECT_TRUE(dialogs::testHooks().messages.front().contains(QString::fromUtf8(c.says)))
            << c.name << ": " << dialogs::testHooks().messages.front().toStdString();
        EXPECT_FALSE(fs::exists(fs::path(dataDir()) / "usl/Сломанная.kzb")) << c.name;
    }
    // The cases named like the password or footer files must not have written anything over the
    // password file or left a task under that name.
    EXPECT_EQ(password(), passwordBefore);
    EXPECT_FALSE(fs::exists(fs::path(dataDir()) / "usl/3-2-1.kzb"));
}

// The save finds the files of «Вагон» for «вагон», so it must ask before it replaces them.
TEST_F(TaskEditorTest, ANameInAnotherCaseAsksBeforeItReplacesTheTask) {
    // «Вагон» is saved first; the second task differs only in letter case and in its statement.
    makeTaskWithChoices("Вагон");
    ASSERT_TRUE(editor().saveClick());
    const std::string statement = dataDir() + "/usl/Вагон.usl";
    const std::string before = readFileBytes(statement, 1 << 20).value();
    editor().newTask();
    makeTaskWithChoices("вагон");
    control<QPlainTextEdit>(editor(), "statementEdit")->setPlainText(QStringLiteral("Другое условие."));
    dialogs::testHooks().messages.clear();
    // The queued false answers the replace question, and that question is the one message
    // recorded. Neither the statement nor a field file of «вагон» may be written.
    dialogs::testHooks().confirmations.push_back(false);
    EXPECT_FALSE(editor().saveClick());
    ASSERT_EQ(dialogs::testHooks().messages.size(), 1);
    EXPECT_EQ(dialogs::testHooks().messages.front(), QStringLiteral("Задача «Вагон» уже есть. Заменить её?"));
    EXPECT_EQ(readFileBytes(statement, 1 << 20).value(), before);
    EXPECT_FALSE(fs::exists(fs::path(dataDir()) / "usl/вагон.kzb"));
}

TEST_F(TaskEditorTest, ASavedTaskLoadsAndItsHintSolvesEveryVariant) {
    makeTaskWithChoices("Выбор");
    // The check runs the solution on every variant, here four, before anything is saved.
    editor().checkClick();
    EXPECT_EQ(control<QLabel>(editor(), "resultLine")->text(), QStringLiteral("Решено 4 из 4"));
    ASSERT_TRUE(editor().saveClick());
    loadTask("Выбор");
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Выбор"));
    EXPECT_TRUE(MainWindowProbe::goalFile(form1()).goal.has_value());
    // The saved files are read back both as the main window loads them and as the checker does,
    // and the hint file must exist.
    const TaskForCheck task = loadTaskForCheck(dataDir(), "Выбор");
    ASSERT_TRUE(task.ok);
    const std::optional<std::string> hint = dataPath(dataDir(), {"podskazki", "Выбор.pds"});
    ASSERT_TRUE(hint && fs::exists(*hint));
    const CheckReport report = checkAllVariants(task.board, task.goal, {"начало", "конец"});
    EXPECT_EQ(report.planned, 4);
    EXPECT_EQ(report.failed, 0);

    // The same name again is replaced only when the teacher agrees.
    dialogs::testHooks().confirmations.push_back(false);
    // Each queued answer is used by one save: false refuses to replace the task, true lets the
    // save through.
    EXPECT_FALSE(editor().saveClick());
    dialogs::testHooks().confirmations.push_back(true);
    EXPECT_TRUE(editor().saveClick());
}

TEST_F(TaskEditorTest, AFailedSaveLeavesNoFileBehind) {
    makeTaskWithChoices("Недописанная");
    const fs::path hints = fs::path(dataDir()) / "podskazki";
    const fs::path aside = fs::path(dataDir()) / "podskazki-aside";
    // The hints folder is moved aside and a plain file put in its place, so writing the hint fails
    // during the save.
    fs::rename(hints, aside);
    { std::ofstream(hints) << "not a folder"; }
    dialogs::testHooks().messages.clear();
    EXPECT_FALSE(editor().saveClick());
    // The folder is put back before any ASSERT, so a failing check cannot leave the data folder
    // broken for later tests.
    fs::remove(hints);
    fs::rename(aside, hints);
    ASSERT_EQ(dialogs::testHooks().messages.size(), 1);
    EXPECT_TRUE(dialogs::testHooks().messages.front().contains(QStringLiteral("podskazki/Недописанная.pds")))
        << dialogs::testHooks().messages.front().toStdString();
    // No file of the task may be left in usl, although those files come before the hint.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(dataDir()) / "usl")) {
        EXPECT_EQ(entry.path().filename().string().find("Недописанная"), std::string::npos) << entry.path();
    }
}

// A write-protected file of the task is not replaced, and then no other file of it is either.
TEST_F(TaskEditorTest, AWriteProtectedFileStopsTheWholeSave) {
    makeTaskWithChoices("Защищённая");
    ASSERT_TRUE(editor().saveClick());
    const fs::path statement = fs::path(dataDir()) / "usl/Защищённая.usl";
    const fs::path field = fs::path(dataDir()) / "usl/Защищённая.kzb";
    const std::string fieldBefore = readFileBytes(field.string(), 1 << 20).value();
    // Only read permission is left on the statement, and a wall is painted so the new field file
    // would differ from the saved one.
    fs::permissions(statement, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    editor().setTool(CellTool::Wall);
    editor().paintCell(5, 5, false);
    dialogs::testHooks().messages.clear();
    dialogs::testHooks().confirmations.push_back(true); // replace the task
    EXPECT_FALSE(editor().saveClick());
    // Write permission is given back before any ASSERT, so teardown can still delete the file.
    fs::permissions(statement, fs::perms::owner_write, fs::perm_options::add);
    // Two messages: the replace question answered by the queued true, then the error naming the
    // protected statement.
    ASSERT_EQ(dialogs::testHooks().messages.size(), 2);
    EXPECT_TRUE(dialogs::testHooks().messages.back().contains(QStringLiteral("usl/Защищённая.usl")))
        << dialogs::testHooks().messages.back().toStdString();
    EXPECT_EQ(readFileBytes(field.string(), 1 << 20).value(), fieldBefore)
        << "the field file stays as it was";
}

// A task save killed mid-way is finished when the window starts on the folder again.
TEST_F(TaskEditorTest, TheWindowsStartFinishesAKilledTaskSave) {
    // A journal that names a dead process on this host, together with its part file, looks like a
    // save killed before it ended.
    const pid_t dead = deadProcess();
    const std::string host = hostName();
    const std::string id = std::to_string(dead) + "-abcdef";
    const std::string part = "usl/.Спасённая.usl.kuzbrik-" + id + ".part";
    const std::string journal = dataDir() + "/.kuzbrik-set-" + id + ".journal";
    { std::ofstream(dataDir() + "/" + part) << "saved"; }
    {
        std::ofstream(journal) << "kuzbrik file set\nhost " << host << "\npid " << dead << "\nfile\t5\t"
                               << part << "\tusl/Спасённая.usl\nend\n";
    }
    {
        // A window built on the same folder must complete the save without warnings. The scope
        // ends it before the files are checked.
        Windows others = windows();
        TForm1 restarted(dataDir(), others);
        EXPECT_TRUE(restarted.startupWarnings().empty());
    }
    const std::string statement = dataDir() + "/usl/Спасённая.usl";
    // The statement now holds the part file's contents, and the journal is gone.
    EXPECT_EQ(readFileBytes(statement, 1 << 20).value(), "saved");
    EXPECT_FALSE(fs::exists(journal));
    fs::remove(statement);
}

TEST_F(TaskEditorTest, TheMenuOpensItOnlyAfterTheTeachersPassword) {
    // The editor is hidden first, so seeing it hidden later means the menu did not open it.
    editor().hide();
    QAction* item = form1().menuBar()->findChild<QAction*>(QStringLiteral("taskEditor"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Редактор задач..."));
    // Triggering the item shows the password window, and the editor stays hidden until the
    // password is given.
    item->trigger();
    EXPECT_TRUE(windows().password().isVisible());
    EXPECT_FALSE(editor().isVisible());
    // Closes the password window so later tests start without it.
    windows().password().BitBtn2Click();
}

} // namespace
} // namespace kuzbrik::testing
