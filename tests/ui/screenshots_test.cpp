// Pictures of the windows as a pupil sees them, saved into $KUZBRIK_SCREENSHOTS (skipped without it).
// Run under xvfb-run with QT_QPA_PLATFORM=xcb to see the real screen size at work.
#include "main_window_probe.h"
#include "temp_folder.h"
#include "ui_fixture.h"

#include "class_fixture.h"
#include "classroom/class_folder.h"
#include "classroom/hand_in.h"
#include "classroom/progress.h"
#include "text/file_limits.h"
#include "text/textfile.h"
#include "ui/classroom/create_class_dialog.h"
#include "ui/classroom/progress_window.h"
#include "ui/classroom/pupil_class.h"
#include "ui/classroom/teacher_class.h"
#include "ui/common/dialogs.h"
#include "ui/lesson/Unit2.h"
#include "ui/lesson/Unit6.h"
#include "ui/main_window/celebration.h"

#include "ui/help/Unit5.h"
#include "ui/help/teacher_guide.h"
#include "ui/lesson/Unit9.h"
#include "ui/main_window/Unit4.h"
#include "ui/main_window/windows.h"
#include "ui/settings/Unit3.h"
#include "ui/settings/user_settings.h"
#include "ui/teacher/Unit13.h"
#include "ui/teacher/task_editor.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QToolTip>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

// Each test starts from a maximised main window. Shot files are named folder, screen size, then
// shot name: a 1366 by 768 screen gives "folder/1366x768-splash.png".
class Screenshots : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        folder_ = QString::fromLocal8Bit(qgetenv("KUZBRIK_SCREENSHOTS"));
        if (folder_.isEmpty()) {
            // GTEST_SKIP in SetUp keeps the test body from running at all.
            GTEST_SKIP() << "set KUZBRIK_SCREENSHOTS to a folder to save screenshots";
        }
        const QSize screen = QGuiApplication::primaryScreen()->size();
        prefix_ = QStringLiteral("%1/%2x%3-").arg(folder_).arg(screen.width()).arg(screen.height());
        form1().showMaximized();
        // Lets the window settle at its maximised size before any shot.
        QTest::qWait(100);
    }
    // The whole screen when the platform can show it, else the window itself.
    void save(QWidget* window, const QString& name) {
        // Handles pending events so paints already queued show in the grab.
        QApplication::processEvents();
        QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        // On the offscreen platform the window's own grab is used even when the screen grab is not
        // null.
        if (shot.isNull() || QGuiApplication::platformName() == QStringLiteral("offscreen")) {
            shot = window->grab();
        }
        EXPECT_TRUE(shot.save(prefix_ + name + QStringLiteral(".png")));
    }
    QString folder_;
    QString prefix_;
};

TEST_F(Screenshots, SplashAndTheMainWindowAfterStartUp) {
    // The splash gets a callback that does nothing.
    TForm4 splash([] {});
    splash.show();
    QTest::qWait(100);
    save(&splash, QStringLiteral("splash"));
    splash.hide();
    save(&form1(), QStringLiteral("main-startup"));
}

TEST_F(Screenshots, DuringAndAfterARun) {
    loadTask("Ягоды");
    setProgram("программа Ягоды\n"
               "начало\n"
               "  повторить 6 раз\n"
               "    вправо 1\n"
               "    если кубик не синий то\n"
               "      вниз 1\n"
               "    все\n"
               "  кц\n"
               "конец");
    // A slow move speed, with the shot timed 600 ms after the run starts, catches the board while
    // it is still moving.
    session().runState.moveSpeed = 2;
    // The timer is set before the click that starts the run, so the shot is taken while the run is
    // in progress.
    later(600, [&] { save(&form1(), QStringLiteral("main-running")); });
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);

    setProgram("начало\n  вверх 10\nконец");
    // A press on ListBox1 comes between this run and the previous one, before the next program
    // starts.
    QTest::mousePress(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    save(&form1(), QStringLiteral("main-failed-run"));

    // An empty loop body after a move, saved as the faulty-program view.
    setProgram("начало\n  вверх 1\n  для i от 1 до 3 делать\n  кц\nконец");
    QTest::mousePress(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    save(&form1(), QStringLiteral("main-faulty-program"));
}

// The run seen again: the trail after a run, an earlier step chosen on the bar with its loop trace,
// and the «повторить» pass counter.
TEST_F(Screenshots, TimelineAndTrail) {
    UserSettings settings = MainWindowProbe::viewSettings(form1());
    // The three run views are switched on in a copy of the current settings and switched off again
    // at the end, so later tests do not see them.
    settings.runTimeline = settings.runTrail = settings.repeatPasses = true;
    form1().applyViewSettings(settings);
    loadTask("Улитка");
    setProgram("начало\n  повторить 2 раз\n    вправо 2\n  кц\n  для k от 1 до 3 шаг 1 делать\n"
               "    вниз 1\n  кц\nконец");
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    save(&form1(), QStringLiteral("main-trail-after-run"));
    auto* slider = control<QSlider>(form1(), "timelineSlider");
    // Moves the bar three steps back from the last one.
    slider->setValue(slider->maximum() - 3);
    save(&form1(), QStringLiteral("main-timeline-earlier-step"));
    // The field is reset before the views are switched off.
    form1().resetField();
    settings.runTimeline = settings.runTrail = settings.repeatPasses = false;
    form1().applyViewSettings(settings);
}

// The faulty line marked in the editor after a click back into it; a solved task; a debug run waiting.
TEST_F(Screenshots, FaultyLineSolvedTaskAndDebugRun) {
    loadTask("Дорожка");
    setProgram("программа Дорожка\nначало\n  вверх 7\n  вправо\n  вниз 3\nконец");
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    save(&form1(), QStringLiteral("main-faulty-view"));
    // Press and release on ListBox1 give the "main-faulty-marked" view described above.
    QTest::mousePress(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    save(&form1(), QStringLiteral("main-faulty-marked"));

    // The full route on Дорожка, saved as the solved view.
    setProgram("программа Дорожка\nначало\n  вверх 7\n  вправо 4\n  вниз 3\n  вправо 3\n  вверх 3\nконец");
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    save(&form1(), QStringLiteral("main-solved"));

    QTest::mousePress(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // The first BitBtn5 click is placed after the timer is armed. Ticks one to three each click
    // BitBtn5 again and re-arm the timer. The fourth tick saves "main-debug-run", clicks
    // SpeedButton2 and stops re-arming.
    int presses = 0;
    // step captures itself by reference, so it must stay alive until its last timer has fired.
    std::function<void()> step = [&] {
        if (++presses == 4) {
            save(&form1(), QStringLiteral("main-debug-run"));
            QTest::mouseClick(controls().SpeedButton2, Qt::LeftButton);
            return;
        }
        QTest::mouseClick(controls().BitBtn5, Qt::LeftButton);
        later(150, step);
    };
    later(150, step);
    QTest::mouseClick(controls().BitBtn5, Qt::LeftButton);
}

// The first faulty line marked in the gutter while the pupil types, and the message over the mark.
TEST_F(Screenshots, FaultyLineMarkedWhileTyping) {
    loadTask("Дорожка");
    setProgram("программа Дорожка\nначало\n  вверх 7\n  Вправо 4\n  вниз 3\nконец");
    ProgramEditor& editor = *controls().Memo1;
    editor.setFocus();
    // Block 3 counts from 0 (program, begin, up, then the capitalised line), so the mark is
    // expected on that line. The test fails after 5 s without it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.typingMarkLine() == 3; }, 5000));
    save(&form1(), QStringLiteral("main-typing-mark"));

    QWidget* gutter = editor.findChild<QWidget*>(QStringLiteral("gutter"));
    const QRect line = editor.cursorRect(QTextCursor(editor.document()->findBlockByNumber(3)));
    // The synthetic tooltip event sits 5 pixels into the gutter, level with the middle of the
    // marked line; mapToGlobal supplies the screen position the event also needs.
    const QPoint at(5, line.center().y());
    QHelpEvent hover(QEvent::ToolTip, at, gutter->mapToGlobal(at));
    QApplication::sendEvent(gutter, &hover);
    QTest::qWait(200);
    save(&form1(), QStringLiteral("main-typing-mark-tooltip"));
    // The tooltip is hidden so later shots do not carry it.
    QToolTip::hideText();
}

// A walk by hand: the question after it as the pupil sees it, the lines it became in the editor; then
// a frame of the celebration of a solved task.
TEST_F(Screenshots, WalkQuestionLinesAndCelebration) {
    loadTask("Дорожка");
    setProgram("программа Дорожка\nначало\n  \nконец");
    // The cursor goes to block 2, the blank line between begin and end, so the walk's lines go
    // there.
    controls().Memo1->setTextCursor(QTextCursor(controls().Memo1->document()->findBlockByNumber(2)));
    controls().BitBtn4->click();
    TForm6& control = windows().manualControl();
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Right}) {
        for (int i = 0; i < 7; ++i) { // a blocked press past the wall is not kept
            QTest::keyClick(&control, key);
        }
    }
    // The real question box: the hooks step aside while it is open, and a timer answers it.
    std::function<void()> answer = [&] {
        // Polls every 100 ms until a modal message box is active, then saves it and answers Yes.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            later(100, answer);
            return;
        }
        save(box, QStringLiteral("walk-question"));
        box->button(QMessageBox::Yes)->click();
    };
    later(300, answer);
    // The hooks are off only around the close that raises the question, and back on at once for
    // the rest of the test.
    dialogs::testHooks().active = false;
    control.close();
    dialogs::testHooks().active = true;
    save(&form1(), QStringLiteral("walk-lines"));

    setProgram("программа Дорожка\nначало\n  вверх 7\n  вправо 4\n  вниз 3\n  вправо 3\n  вверх 3\nконец");
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    const auto* celebration = form1().findChild<Celebration*>();
    ASSERT_NE(celebration, nullptr);
    // Waits up to 5 s for the celebration to pass 0.35 of its progress, so the shot lands
    // mid-animation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return celebration->progress() > 0.35; }, 5000));
    save(&form1(), QStringLiteral("celebration"));
}

// A blocked move's one cause under the status line, and a goal the board does not meet.
TEST_F(Screenshots, BlockedMoveAndUnmetGoal) {
    loadTask("Дорожка");
    // Nine moves up, a move saved as the blocked-move view.
    setProgram("программа Дорожка\nначало\n  вверх 9\nконец");
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    save(&form1(), QStringLiteral("main-blocked-move"));
    QTest::mousePress(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // The route stops after "вправо 4", so the goal is not met.
    setProgram("программа Дорожка\nначало\n  вверх 7\n  вправо 4\nконец");
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    save(&form1(), QStringLiteral("main-goal-unmet"));
}

// The goal on the board: faint before a run, then after a failed and after a solved run.
TEST_F(Screenshots, GoalOnTheBoard) {
    loadTask("Поезд");
    // The goal is shown before any run.
    save(&form1(), QStringLiteral("main-goal-before-run"));
    setProgram("начало\n  вправо 2\nконец");
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    save(&form1(), QStringLiteral("main-goal-failed"));
    loadTask("Дорожка");
    setProgram("начало\n  вверх 7\n  вправо 4\n  вниз 3\n  вправо 3\n  вверх 3\nконец");
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    save(&form1(), QStringLiteral("main-goal-solved"));
}

// Colour marks on the cubes, on a task with cubes of every colour.
TEST_F(Screenshots, ColourMarks) {
    // Default settings apart from colour marks; the defaults are applied again at the end.
    UserSettings settings;
    settings.colourMarks = true;
    form1().applyViewSettings(settings);
    loadTask("Цвета");
    save(&form1(), QStringLiteral("main-colour-marks"));
    form1().applyViewSettings(UserSettings{});
}

// The high-contrast view after a run, with colour marks, and its settings window.
TEST_F(Screenshots, HighContrastAfterARun) {
    UserSettings settings;
    settings.highContrast = true;
    settings.colourMarks = true;
    // The settings are also saved to the user settings file, so the settings window opened later
    // shows them. The file is removed at the end.
    ASSERT_TRUE(saveUserSettings(settings));
    form1().applyViewSettings(settings);
    loadTask("Ягоды");
    setProgram("программа Ягоды\n"
               "начало\n"
               "  { три шага вправо }\n"
               "  повторить 3 раз\n"
               "    вправо 1\n"
               "  кц\n"
               "конец");
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    save(&form1(), QStringLiteral("main-high-contrast"));
    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    QTest::qWait(100);
    save(&windows().settings(), QStringLiteral("settings-high-contrast"));
    windows().settings().close();
    QFile::remove(userSettingsPath());
    form1().applyViewSettings(UserSettings{});
}

// The task editor with a bundled task opened and checked.
TEST_F(Screenshots, TaskEditor) {
    form1().openTaskEditor();
    // The editor is found by its object name and dereferenced without a null check, so
    // openTaskEditor must have created it.
    TaskEditor& editor = *form1().findChild<TaskEditor*>(QStringLiteral("taskEditor"));
    editor.openTask("Ягоды");
    editor.checkClick();
    QTest::qWait(100);
    save(&editor, QStringLiteral("task-editor"));
    editor.newTask();
    // Two cells painted with different random-colour sets, then one emptied, give the check a new
    // board to report on.
    editor.setTool(CellTool::RandomColour);
    editor.setRandomColours({true, false, true, false});
    editor.paintCell(3, 3, false);
    editor.setRandomColours({false, true, true, true});
    editor.paintCell(5, 3, false);
    editor.setTool(CellTool::Empty);
    editor.paintCell(1, 8, false);
    control<QPlainTextEdit>(editor, "statementEdit")
        ->setPlainText(QStringLiteral("Очень длинное условие задачи. ").repeated(8));
    editor.checkClick();
    QTest::qWait(100);
    save(&editor, QStringLiteral("task-editor-new"));
    // Switches to the last tab of "texts".
    control<QTabWidget>(editor, "texts")->setCurrentIndex(control<QTabWidget>(editor, "texts")->count() - 1);
    QTest::qWait(100);
    save(&editor, QStringLiteral("task-editor-pictures"));
    editor.hide();
    // The password window is opened for the task editor, saved, then closed through BitBtn2Click.
    windows().password().open(PasswordPurpose::TaskEditor);
    QTest::qWait(100);
    save(&windows().password(), QStringLiteral("password-for-editor"));
    windows().password().BitBtn2Click();
}

// Tasks whose boards carry letters, "?" marks and a sprite far from the corner, each after its solution
// has run: at a scale other than 1 these show at once whether anything lands in the wrong cell.
TEST_F(Screenshots, BoardsAfterTheirSolutions) {
    for (const char* task : {"Бумеранг", "Слово", "Тайник", "Улитка"}) {
        loadTask(task);
        // Each task's solution is read from KUZBRIK_SOLUTIONS_DIR as "<task>.prg"; a missing file
        // ends the test with the task named.
        QFile solution(QStringLiteral(KUZBRIK_SOLUTIONS_DIR "/%1.prg").arg(QString::fromUtf8(task)));
        ASSERT_TRUE(solution.open(QIODevice::ReadOnly)) << task;
        setProgram(QString::fromUtf8(solution.readAll()).toStdString());
        // Set again on every pass, before each run starts.
        session().runState.moveSpeed = 1;
        QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
        save(&form1(), QStringLiteral("after-run-") + QString::fromUtf8(task));
        QTest::mousePress(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    }
}

TEST_F(Screenshots, SettingsDialog) {
    QTest::mouseClick(controls().BitBtn2, Qt::LeftButton);
    QTest::qWait(100);
    save(&windows().settings(), QStringLiteral("settings"));
    windows().settings().close();
}

// With a window manager the title bars show: the hint window's whole title, and the reference and the
// guide in front of the help window that stays on top.
TEST_F(Screenshots, HintWindowAndHelpWindowsWithTheirTitles) {
    windows().hintDemonstration().open();
    QTest::qWait(200);
    save(&windows().hintDemonstration(), QStringLiteral("hint-window-title"));
    windows().hintDemonstration().BitBtn1Click();
    setTeacherGuidePath(QStringLiteral(KUZBRIK_DATA_DIR "/../doc/teacher-guide.md"));
    TForm5& help = windows().help();
    help.open();
    QTest::mouseClick(control<QPushButton>(help, "referenceButton"), Qt::LeftButton);
    QTest::qWait(300);
    save(&help, QStringLiteral("help-reference"));
    QTest::mouseClick(control<QPushButton>(help, "guideButton"), Qt::LeftButton);
    QTest::qWait(300);
    save(&help, QStringLiteral("help-guide"));
    // Each text browser the help window opened is deleted before it closes.
    for (auto* opened : help.findChildren<QTextBrowser*>()) {
        delete opened;
    }
    help.BitBtn1Click();
}

// The teacher's view of a class of every bundled task: pupils with every kind of mark, and a hand-in
// opened from the table.
TEST_F(Screenshots, TeacherViewOfAClass) {
    const std::vector<std::string> tasks = {"Бумеранг", "Дорожка",  "Лабиринт", "Лесенка", "Обход",
                                            "Поезд",    "Светофор", "Слово",    "Тайник",  "Толкаю",
                                            "Улитка",   "Цвета",    "Ягоды"};
    ClassFixture fixture(tasks);
    fixture.makeClass();
    const auto solution = [](const std::string& task) {
        return TempFolder::read(KUZBRIK_SOLUTIONS_DIR "/" + task + ".prg");
    };
    // Eight pupils; "kim" has an empty name.
    const std::vector<std::pair<std::string, std::string>> pupils = {
        {"ivanova", "Иванова Маша"}, {"petrov", "Петров Коля"},   {"sidorov", "Сидоров Дима"},
        {"orlova", "Орлова Света"},  {"smirnov", "Смирнов Лёша"}, {"kim", ""},
        {"volkova", "Волкова Аня"},  {"zaitsev", "Зайцев Миша"},
    };
    for (std::size_t pupil = 0; pupil < pupils.size(); ++pupil) {
        const auto& [login, name] = pupils[pupil];
        fixture.join(login);
        for (std::size_t task = 0; task < tasks.size(); ++task) {
            // Spreads marks across the table. Kinds 0 to 2 hand in the solution with the kind as
            // the last argument, kind 3 hands in a one-move program, and 4 to 6 hand in nothing.
            // Pupil 0, task 0 gives 0; pupil 1, task 2 gives (5 + 6) % 7 = 4, nothing.
            const std::size_t kind = (pupil * 5 + task * 3) % 7;
            if (kind < 3) {
                fixture.handIn(login, name, tasks[task], solution(tasks[task]), static_cast<int>(kind));
            } else if (kind == 3) {
                fixture.handIn(login, name, tasks[task], "начало\n  вправо 1\nконец");
            }
        }
        // Every pupil also hands in Светофор with programs::kLightHalf, and pupils 0, 3 and 6 hand
        // in an extra Ягоды.
        fixture.handIn(login, name, "Светофор", programs::kLightHalf);
        if (pupil % 3 == 0) {
            fixture.handIn(login, name, "Ягоды", "начало\n  вправо 6\nконец", 1);
        }
    }
    ui::showClassProgress(&form1(), QString::fromStdString(fixture.classDir()),
                          [](const ui::ReplayRequest&) {});
    auto* window = form1().findChild<ClassProgressWindow*>(QStringLiteral("classProgress"));
    ASSERT_NE(window, nullptr);
    auto* table = control<QTableWidget>(window, "progressTable");
    // Waits up to 60 s until the table shows one row per pupil.
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->rowCount() == static_cast<int>(pupils.size()); }, 60000));
    QTest::qWait(200);
    save(window, QStringLiteral("teacher-class-progress"));

    table->setFocus();
    // Row 0, column 7, then Return opens that cell's hand-in.
    table->setCurrentCell(0, 7);
    QTest::keyClick(table, Qt::Key_Return);
    QTest::qWait(200);
    auto* handIn = window->findChild<QWidget*>(QStringLiteral("handIn"));
    ASSERT_NE(handIn, nullptr);
    save(handIn, QStringLiteral("teacher-hand-in"));
    handIn->hide();

    // Removing the class folder while the window is open should bring up its message line, which
    // the test waits up to 60 s for.
    std::filesystem::remove_all(std::filesystem::u8path(fixture.classDir()));
    auto* message = control<QLabel>(window, "messageLine");
    ASSERT_TRUE(QTest::qWaitFor([&] { return message->isVisible(); }, 60000));
    save(window, QStringLiteral("teacher-class-gone"));
    delete window;
}

TEST_F(Screenshots, CreateClassDialog) {
    ClassFixture fixture({"Дорожка", "Светофор", "Ягоды", "Лесенка", "Бумеранг"});
    // The dialog opens on the fixture's working folder, and its folder field is then set to the
    // class folder.
    CreateClassDialog dialog(QString::fromStdString(fixture.workingFolder()), &form1());
    control<QLineEdit>(dialog, "folderEdit")->setText(QString::fromStdString(fixture.classDir()));
    dialog.show();
    QTest::qWait(200);
    save(&dialog, QStringLiteral("teacher-create-class"));
}

// A pupil in a class: the chooser with a mark beside each of the class's tasks, then the main window
// with «Сдать» after a hand-in.
TEST_F(Screenshots, ClassMarksInTheChooserAndTheMainWindowAfterAHandIn) {
    const TempFolder folder;
    const std::vector<std::string> tasks = {"Ягоды", "Дорожка", "Лесенка", "Улитка"};
    // A class of four tasks in folder "5б", without copying the tasks into it.
    ASSERT_TRUE(classroom::createClass(
                    folder.at("5б"),
                    {.dataDir = dataDir(), .tasks = tasks, .copyTasks = false, .title = "5 Б", .group = {}})
                    .ok());
    // Queued for the dialog hooks: the class folder, then the pupil's name, in that order, for the
    // join action.
    dialogs::testHooks().fileNames.push_back(QString::fromStdString(folder.at("5б")));
    dialogs::testHooks().texts.push_back(QStringLiteral("Иванов Петя"));
    QAction* join = form1().menuBar()->findChild<QAction*>(QStringLiteral("joinClass"));
    join->trigger();
    PupilClass& pupil = windows().mainWindow().pupilClass();
    ASSERT_TRUE(pupil.joined());
    // Each hand-in is written to the pupil's folder first, and the returned file is stored in it
    // before it is recorded. The passed counts are 8, 5 and 0.
    const auto handIn = [&](const std::string& task, long long passed) {
        classroom::HandIn item{task,
                               {pupil.login(), "Иванов Петя"},
                               classroom::handInTimeNow(),
                               0,
                               passed,
                               8,
                               {"начало", "конец"},
                               {}};
        item.file = classroom::writeHandIn(pupil.folder(), item).value();
        ASSERT_TRUE(classroom::recordHandIn(pupil.folder(), item).ok());
    };
    handIn("Ягоды", 8);
    handIn("Дорожка", 5);
    handIn("Лесенка", 0);
    windows().taskChooser().open();
    QTest::qWait(100);
    save(&windows().taskChooser(), QStringLiteral("chooser-class-marks"));
    windows().taskChooser().BitBtn1Click();

    loadTask("Ягоды");
    setProgram(readTextFile(std::string(KUZBRIK_SOLUTIONS_DIR) + "/Ягоды.prg", kMaxProgramFileBytes).value());
    // Hands in the Ягоды solution through the main window's own button.
    QTest::mouseClick(control<QPushButton>(form1(), "handInButton"), Qt::LeftButton);
    QTest::qWait(100);
    save(&form1(), QStringLiteral("main-handed-in"));
    // Leaves the class and puts the data folder back for the tests that follow.
    form1().menuBar()->findChild<QAction*>(QStringLiteral("leaveClass"))->trigger();
    session().dataDir = dataDir();
}

} // namespace
} // namespace kuzbrik::testing
