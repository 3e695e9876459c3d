#include "ui_fixture.h"

#include "ui/Unit3.h"
#include "ui/dialogs.h"
#include "ui/program_view_delegate.h"
#include "ui/windows.h"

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
    static QColor statusColour() { return form1().Label1->palette().color(QPalette::WindowText); }
    static QString status() { return form1().Label1->text(); }
    static void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(RunControl, ARunMovesTheExecutorAndLeavesTheProgramViewInPlace) {
    loadTask("Дорожка");
    setProgram("программа Дорожка\nначало\n  вверх 7\n  вправо 4\n  вниз 3\n  вправо 3\n  вверх 3\nконец");
    TForm1& w = form1();
    press(w.SpeedButton1);
    // The run entry empties the status line; the task's goal then says that the task is solved.
    EXPECT_EQ(status(), QStringLiteral("Задача решена!"));
    EXPECT_FALSE(w.runState().runActive);
    EXPECT_EQ(w.board().posX, 8);
    EXPECT_EQ(w.board().posY, 1);
    EXPECT_FALSE(w.Memo1->isVisible()) << "the program view shows in the editor's place";
    EXPECT_EQ(w.ListBox1->count(), 8);
    EXPECT_EQ(w.ListBox1->currentRow(), 7) << "the main \"конец\" was fetched last";
    EXPECT_TRUE(w.SpeedButton2->isChecked());
    EXPECT_TRUE(w.BitBtn5->isEnabled());
    EXPECT_TRUE(w.BitBtn4->isEnabled());

    // A press on the program view puts the task back and the editor over the view.
    QTest::mousePress(w.ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w.ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w.Memo1->isVisible());
    EXPECT_EQ(w.board().pole[w.board().posX][w.board().posY].kind, w.board().taskPole[8][1].kind);
}

// A line of three million blanks took minutes to show in the program view, and "Стоп" could not
// help. The view shows long lines cut; the run listing keeps them whole.
TEST_F(RunControl, AVeryLongLineIsShownCutAndRunsAtOnce) {
    const std::string blanks(3'000'000, ' ');
    loadTask("Дорожка");
    setProgram("начало\n  вверх 1" + blanks + "\n  вверх 1" + blanks + "\nконец");
    TForm1& w = form1();
    press(w.SpeedButton1);
    EXPECT_FALSE(w.runState().runActive);
    EXPECT_EQ(w.board().posY, 6) << "two cells up from the start at the bottom";
    ASSERT_EQ(w.ListBox1->count(), 4);
    EXPECT_EQ(w.ListBox1->currentRow(), 3);
    const QString shown = w.ListBox1->item(1)->text();
    EXPECT_EQ(shown.size(), kMaxShownLineLength + 1);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("  вверх 1   ")));
    EXPECT_EQ(w.ListBox1->item(3)->text(), QStringLiteral("конец")) << "a short line is shown whole";
    EXPECT_EQ(shownLine(std::string(1500, 'a') + std::string(1000, 'x')).size(), 2001);
    EXPECT_EQ(shownLine("Ж" + std::string(1999, 'a')), QString::fromStdString("Ж" + std::string(1999, 'a')));
}

TEST_F(RunControl, AFaultyProgramIsReportedInRedWithItsLine) {
    setProgram("начало\n  вверх 1\n  Вверх 2\nконец");
    TForm1& w = form1();
    press(w.SpeedButton1);
    EXPECT_EQ(status(), QStringLiteral("Неизвестная команда"));
    EXPECT_EQ(statusColour(), QColor(255, 0, 0));
    EXPECT_EQ(w.ListBox1->currentRow(), 2);
    EXPECT_TRUE(w.SpeedButton1->isEnabled());
}

TEST_F(RunControl, ABlockedMoveKeepsItsRedMessage) {
    setProgram("начало\n  влево 1\nконец");
    press(form1().SpeedButton1);
    EXPECT_FALSE(status().isEmpty());
    EXPECT_EQ(statusColour(), QColor(255, 0, 0));
}

TEST_F(RunControl, AnEmptyEditorOnlyPressesStop) {
    TForm1& w = form1();
    w.board().heading = 'r';
    press(w.SpeedButton1);
    EXPECT_TRUE(w.SpeedButton2->isChecked());
    EXPECT_EQ(w.board().heading, 'u');
    EXPECT_TRUE(w.Memo1->isVisible());
}

TEST_F(RunControl, DebugRunStepsOneLinePerPress) {
    setProgram("начало\n  вниз 1\n  вниз 1\nконец");
    TForm1& w = form1();
    std::vector<int> waitingLines;
    std::vector<QString> captions;
    // Each press of "След.шаг" is made while the executor waits inside the click of "Отладка".
    std::function<void()> step = [&] {
        if (!w.runState().runActive) {
            return;
        }
        if (w.runState().debugStep != kDebugWaiting) {
            later(5, step); // the line is still running
            return;
        }
        waitingLines.push_back(w.runState().currentLine);
        captions.push_back(w.BitBtn5->text());
        EXPECT_FALSE(w.SpeedButton1->isEnabled());
        EXPECT_EQ(status(), QStringLiteral("Запущен режим отладки"));
        press(w.BitBtn5);
        later(10, step);
    };
    later(10, step);
    press(w.BitBtn5);
    EXPECT_EQ(waitingLines, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(captions.front(), QStringLiteral("След.шаг"));
    EXPECT_EQ(dialogs::testHooks().messages, QStringList{QStringLiteral("Отладка завершена.")});
    EXPECT_EQ(w.BitBtn5->text(), QStringLiteral("Отладка"));
    EXPECT_TRUE(w.BitBtn5->isEnabled());
    EXPECT_EQ(w.board().posY, 3);
    EXPECT_EQ(status(), QString());
}

TEST_F(RunControl, StopWhileTheDebuggerWaitsEndsTheRun) {
    setProgram("начало\n  вниз 1\n  вниз 1\nконец");
    TForm1& w = form1();
    later(20, [&] { press(w.SpeedButton2); });
    press(w.BitBtn5);
    EXPECT_FALSE(w.runState().runActive);
    EXPECT_EQ(w.board().posY, 1) << "the waiting line was not executed";
    EXPECT_EQ(w.BitBtn5->text(), QStringLiteral("Отладка"));
    EXPECT_TRUE(w.SpeedButton2->isChecked());
    EXPECT_EQ(status(), QString());
}

TEST_F(RunControl, StopDuringARunAndPressesThatChangeNothing) {
    setProgram("начало\n  пока вправо можно повторять\n    вправо 1\n    влево 1\n  кц\nконец");
    TForm1& w = form1();
    bool resetRefused = false;
    bool pressIgnored = false;
    later(30, [&] {
        EXPECT_FALSE(w.BitBtn5->isEnabled());
        EXPECT_FALSE(w.BitBtn4->isEnabled());
        press(w.SpeedButton1); // a second "Пуск" during the run
        pressIgnored = w.runState().runActive;
        QTest::mousePress(w.ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 40));
        resetRefused = !w.Memo1->isVisible();
        QTest::mouseRelease(w.ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 40));
        EXPECT_EQ(w.ListBox1->currentRow(), w.runState().currentLine) << "the executor's line again";
        QTest::keyClicks(w.ListBox1, QStringLiteral("xk"));
        EXPECT_EQ(w.ListBox1->currentRow(), w.runState().currentLine) << "typing does nothing";
        press(w.SpeedButton2);
    });
    press(w.SpeedButton1);
    EXPECT_TRUE(pressIgnored);
    EXPECT_TRUE(resetRefused);
    EXPECT_FALSE(w.runState().runActive);
    EXPECT_EQ(status(), QString());
}

TEST_F(RunControl, SettingsDuringARunEndTheRun) {
    setProgram("начало\n  пока вправо можно повторять\n    вправо 1\n    влево 1\n  кц\nконец");
    TForm1& w = form1();
    later(30, [&] { press(w.BitBtn2); });
    press(w.SpeedButton1);
    EXPECT_FALSE(w.runState().runActive);
    EXPECT_FALSE(w.isEnabled()) << "the settings dialog is open";
    windows().form3->close();
    EXPECT_TRUE(w.isEnabled());
}

} // namespace
} // namespace kuzbrik::testing
