/*
 * Tests running a program from the editor: a program and, in some tests, a task are loaded, "Пуск"
 * (SpeedButton1) is pressed, and the test checks the session's run state, the executor's position
 * on the board, the program view ListBox1, the status line Label1 with its colour, and which
 * buttons are enabled. The callbacks given to whenRunning and atEachDebugWait run while the run is
 * still inside the press that started it. That is how the tests press buttons in the middle of a
 * run, or at each line where the debugger waits.
 */
#include "ui_fixture.h"

#include "ui/common/dialogs.h"
#include "ui/editor/editor_text.h"
#include "ui/editor/program_view_delegate.h"
#include "ui/main_window/windows.h"
#include "ui/settings/Unit3.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace kuzbrik::testing {
namespace {

class RunControl : public UiTest {
protected:
    // Errors are shown in pure red, QColor(255, 0, 0), and the tests compare against that.
    static QColor statusColour() { return controls().Label1->palette().color(QPalette::WindowText); }
    static QString status() { return controls().Label1->text(); }
    // A real mouse click, so that the button's clicked signal and checked state go through Qt as
    // they would for a user.
    static void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(RunControl, ARunMovesTheExecutorAndLeavesTheProgramViewInPlace) {
    loadTask("Дорожка");
    // Net moves are seven right and seven up. The end cell (8,1), with the long-line test below,
    // puts this task's start at (1,8), with y falling as the executor goes up.
    setProgram("программа Дорожка\nначало\n  вверх 7\n  вправо 4\n  вниз 3\n  вправо 3\n  вверх 3\nконец");
    press(controls().SpeedButton1);
    // The run entry empties the status line; the task's goal then says that the task is solved.
    EXPECT_EQ(status(), QStringLiteral("Задача решена!"));
    EXPECT_FALSE(session().runState.runActive);
    EXPECT_EQ(session().board.posX, 8);
    EXPECT_EQ(session().board.posY, 1);
    EXPECT_FALSE(controls().Memo1->isVisible()) << "the program view shows in the editor's place";
    // Eight program lines, so row 7 is the last "конец".
    EXPECT_EQ(controls().ListBox1->count(), 8);
    EXPECT_EQ(controls().ListBox1->currentRow(), 7) << "the main \"конец\" was fetched last";
    EXPECT_TRUE(controls().SpeedButton2->isChecked());
    EXPECT_TRUE(controls().BitBtn5->isEnabled());
    EXPECT_TRUE(controls().BitBtn4->isEnabled());

    // A press on the program view puts the task back and the editor over the view.
    QTest::mousePress(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(controls().Memo1->isVisible());
    // After the reset, the cell at the executor's position has the same kind as the task's cell at
    // (8,1).
    EXPECT_EQ(session().board.pole[session().board.posX][session().board.posY].kind,
              session().board.taskPole[8][1].kind);
}

// A line of three million blanks took minutes to show in the program view, and "Стоп" could not
// help. The view shows long lines cut; the run listing keeps them whole.
TEST_F(RunControl, AVeryLongLineIsShownCutAndRunsAtOnce) {
    // Each of the two move lines carries three million trailing blanks.
    const std::string blanks(3'000'000, ' ');
    loadTask("Дорожка");
    setProgram("начало\n  вверх 1" + blanks + "\n  вверх 1" + blanks + "\nконец");
    press(controls().SpeedButton1);
    EXPECT_FALSE(session().runState.runActive);
    EXPECT_EQ(session().board.posY, 6) << "two cells up from the start at the bottom";
    ASSERT_EQ(controls().ListBox1->count(), 4);
    EXPECT_EQ(controls().ListBox1->currentRow(), 3);
    const QString shown = controls().ListBox1->lineText(1);
    // The shown text is cut to kMaxShownLineLength characters, followed by one "…" (U+2026).
    EXPECT_EQ(shown.size(), kMaxShownLineLength + 1);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("  вверх 1   ")));
    EXPECT_EQ(controls().ListBox1->lineText(3), QStringLiteral("конец")) << "a short line is shown whole";
    // 1500 + 1000 = 2500 characters are cut to 2001, so the limit is 2000. "Ж" plus 1999
    // characters is exactly 2000 characters and stays whole, so the limit counts characters, not
    // UTF-8 bytes.
    EXPECT_EQ(shownLine(std::string(1500, 'a') + std::string(1000, 'x')).size(), 2001);
    EXPECT_EQ(shownLine("Ж" + std::string(1999, 'a')), QString::fromStdString("Ж" + std::string(1999, 'a')));
}

// A press on the program view after a run gives the editor the keyboard at once, with the caret
// where the press was: the first keys typed go into the line pressed.
TEST_F(RunControl, APressOnTheProgramViewGivesTheEditorTheKeyboardWhereItWasPressed) {
    setProgram("начало\n  вниз 1\n  вниз 1\nконец");
    press(controls().SpeedButton1);
    ASSERT_TRUE(controls().Memo1->isHidden());
    kuzbrik::ProgramView* view = controls().ListBox1;
    // The click goes near the right edge of row 2, beyond its text, so the caret lands at the
    // line's end: "  вниз 1" has 8 characters.
    const QRect line2 = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(line2.right() - 2, line2.center().y()));
    ASSERT_TRUE(controls().Memo1->isVisible());
    EXPECT_EQ(form1().focusWidget(), controls().Memo1);
    EXPECT_EQ(editorCaret(*controls().Memo1).line, 2);
    EXPECT_EQ(editorCaret(*controls().Memo1).column, 8) << "right of the text: the line's end";
    QTest::keyClicks(form1().focusWidget(), QStringLiteral("0"));
    EXPECT_EQ(editorLine(*controls().Memo1, 2), QStringLiteral("  вниз 10"));

    // Pressed at the start of a line's text, and below the last line, where the caret stays.
    press(controls().SpeedButton1);
    const QRect line1 = view->visualRect(view->model()->index(1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(line1.left() + 1, line1.center().y()));
    EXPECT_EQ(editorCaret(*controls().Memo1).line, 1);
    EXPECT_EQ(editorCaret(*controls().Memo1).column, 0);
    press(controls().SpeedButton1);
    // Recorded before the click, because the click lands below the last row and must leave the
    // caret where it was.
    const int caretLine = editorCaret(*controls().Memo1).line; // the run may have marked a line
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, view->viewport()->height() - 3));
    EXPECT_EQ(form1().focusWidget(), controls().Memo1);
    EXPECT_EQ(editorCaret(*controls().Memo1).line, caretLine);
}

TEST_F(RunControl, AFaultyProgramIsReportedInRedWithItsLine) {
    setProgram("начало\n  вверх 1\n  Вверх 2\nконец");
    press(controls().SpeedButton1);
    // "Вверх", capitalised, is not a known command; the view selects its row 2, and "Пуск" stays
    // enabled.
    EXPECT_EQ(status(), QStringLiteral("Неизвестная команда"));
    EXPECT_EQ(statusColour(), QColor(255, 0, 0));
    EXPECT_EQ(controls().ListBox1->currentRow(), 2);
    EXPECT_TRUE(controls().SpeedButton1->isEnabled());
}

TEST_F(RunControl, ABlockedMoveKeepsItsRedMessage) {
    setProgram("начало\n  влево 1\nконец");
    press(controls().SpeedButton1);
    EXPECT_FALSE(status().isEmpty());
    EXPECT_EQ(statusColour(), QColor(255, 0, 0));
}

// With nothing to run, "Пуск" only presses "Стоп": the heading goes back to 'u' and the editor
// stays shown.
TEST_F(RunControl, AnEmptyEditorOnlyPressesStop) {
    session().board.heading = 'r';
    press(controls().SpeedButton1);
    EXPECT_TRUE(controls().SpeedButton2->isChecked());
    EXPECT_EQ(session().board.heading, 'u');
    EXPECT_TRUE(controls().Memo1->isVisible());
}

TEST_F(RunControl, DebugRunStepsOneLinePerPress) {
    setProgram("начало\n  вниз 1\n  вниз 1\nконец");
    std::vector<int> waitingLines;
    std::vector<QString> captions;
    // Each press of "След.шаг" is made while the executor waits inside the click of "Отладка".
    atEachDebugWait([&] {
        waitingLines.push_back(session().runState.currentLine);
        captions.push_back(controls().BitBtn5->text());
        EXPECT_FALSE(controls().SpeedButton1->isEnabled());
        EXPECT_EQ(status(), QStringLiteral("Запущен режим отладки"));
        press(controls().BitBtn5);
    });
    press(controls().BitBtn5);
    EXPECT_EQ(waitingLines, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(captions.front(), QStringLiteral("След.шаг"));
    EXPECT_EQ(dialogs::testHooks().messages, QStringList{QStringLiteral("Отладка завершена.")});
    EXPECT_EQ(controls().BitBtn5->text(), QStringLiteral("Отладка"));
    EXPECT_TRUE(controls().BitBtn5->isEnabled());
    EXPECT_EQ(session().board.posY, 3);
    EXPECT_EQ(status(), QString());
}

TEST_F(RunControl, StopWhileTheDebuggerWaitsEndsTheRun) {
    setProgram("начало\n  вниз 1\n  вниз 1\nконец");
    atEachDebugWait([&] { press(controls().SpeedButton2); });
    press(controls().BitBtn5);
    EXPECT_FALSE(session().runState.runActive);
    EXPECT_EQ(session().board.posY, 1) << "the waiting line was not executed";
    EXPECT_EQ(controls().BitBtn5->text(), QStringLiteral("Отладка"));
    EXPECT_TRUE(controls().SpeedButton2->isChecked());
    EXPECT_EQ(status(), QString());
}

TEST_F(RunControl, StopDuringARunAndPressesThatChangeNothing) {
    // Right then left, repeated while a move right is possible, never ends by itself, so the run
    // lasts until "Стоп" is pressed inside the callback.
    setProgram("начало\n  пока вправо можно повторять\n    вправо 1\n    влево 1\n  кц\nконец");
    bool resetRefused = false;
    bool pressIgnored = false;
    whenRunning([&] {
        EXPECT_FALSE(controls().BitBtn5->isEnabled());
        EXPECT_FALSE(controls().BitBtn4->isEnabled());
        // If a second "Пуск" were taken, the run state would no longer be the running one;
        // pressIgnored records that it is still active.
        press(controls().SpeedButton1); // a second "Пуск" during the run
        pressIgnored = session().runState.runActive;
        // The editor's visibility is read between press and release, and during a run it must stay
        // hidden.
        QTest::mousePress(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 40));
        resetRefused = !controls().Memo1->isVisible();
        QTest::mouseRelease(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 40));
        EXPECT_EQ(controls().ListBox1->currentRow(), session().runState.currentLine)
            << "the executor's line again";
        // Typing into the view must not move its selection away from the executor's line.
        QTest::keyClicks(controls().ListBox1, QStringLiteral("xk"));
        EXPECT_EQ(controls().ListBox1->currentRow(), session().runState.currentLine) << "typing does nothing";
        press(controls().SpeedButton2);
    });
    press(controls().SpeedButton1);
    EXPECT_TRUE(pressIgnored);
    EXPECT_TRUE(resetRefused);
    EXPECT_FALSE(session().runState.runActive);
    EXPECT_EQ(status(), QString());
}

TEST_F(RunControl, SettingsDuringARunEndTheRun) {
    setProgram("начало\n  пока вправо можно повторять\n    вправо 1\n    влево 1\n  кц\nконец");
    TForm1& w = form1();
    // BitBtn2 opens the settings dialog, which ends the run; the main form stays disabled until
    // that dialog is closed.
    whenRunning([&] { press(controls().BitBtn2); });
    press(controls().SpeedButton1);
    EXPECT_FALSE(session().runState.runActive);
    EXPECT_FALSE(w.isEnabled()) << "the settings dialog is open";
    windows().settings().close();
    EXPECT_TRUE(w.isEnabled());
}

} // namespace
} // namespace kuzbrik::testing
