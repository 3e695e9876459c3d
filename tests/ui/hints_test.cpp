// The hint demonstration, its window's "Закрыть" during and after the run, and saving hints.
#include "case_name.h"
#include "main_window_probe.h"
#include "succeeded.h"
#include "ui_fixture.h"

#include "field/field_ops.h"
#include "files/hint_file.h"
#include "text/textfile.h"
#include "ui/common/dialogs.h"
#include "ui/lesson/Unit9.h"
#include "ui/main_window/windows.h"
#include "ui/teacher/Unit13.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <QToolButton>
#include <functional>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

const QString kNoHint = QStringLiteral("К этой задаче нет подсказки.");
const char* const kPupilProgram = "программа моя\nначало\n  вниз 1\nконец\n";
// The solution of "Дорожка" with a counted loop, so that a loop trace would show if one were kept.
const std::vector<std::string> kRoadHint = {"программа Дорожка",
                                            "начало",
                                            "  для k от 1 до 7 шаг 1 делать",
                                            "    вверх 1",
                                            "  кц",
                                            "  вправо 4",
                                            "  вниз 3",
                                            "  вправо 3",
                                            "  вверх 3",
                                            "конец"};

class Hints : public UiTest {
protected:
    static TForm9& form9() { return windows().hintDemonstration(); }
    static QString status() { return controls().Label1->text(); }

    static std::string hintPath(const std::string& task) { return *hintFilePath(dataDir(), task); }
    static void writeHint(const std::string& task, const std::vector<std::string>& lines) {
        ASSERT_TRUE(writeHintFile(hintPath(task), lines).ok());
    }
    static void pressHint() { QTest::mouseClick(controls().BitBtn6, Qt::LeftButton); }
    static void pressClose() { QTest::mouseClick(control<QPushButton>(form9(), "BitBtn1"), Qt::LeftButton); }

    // The working field is the task as loaded again.
    static void expectTaskField() {
        const Board& b = session().board;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                EXPECT_EQ(b.pole[x][y].kind, b.taskPole[x][y].kind) << "cell " << x << "," << y;
            }
        }
    }
    static void expectIdleAtStart() {
        TForm1& w = form1();
        EXPECT_FALSE(form9().isVisible());
        EXPECT_TRUE(w.isEnabled());
        EXPECT_FALSE(session().runState.runActive);
        EXPECT_FALSE(session().runState.hintDemo);
        expectTaskField();
        EXPECT_EQ(status(), QString());
        EXPECT_FALSE(controls().Memo1->isHidden());
    }
};

TEST_F(Hints, TheHintRunsWhileThePupilsProgramStaysShownAndUntouched) {
    loadTask("Дорожка");
    writeHint("Дорожка", kRoadHint);
    setProgram(kPupilProgram);
    TForm1& w = form1();
    const int before = MainWindowProbe::hintCount(w);
    QString statusDuringRun;
    bool editorShownDuringRun = false;
    // Looked at once the demonstration runs: a slow machine may handle events before it starts.
    std::function<void()> lookDuringRun = [&] {
        // The run entry also handles events after the translation, before the start message.
        if (!session().runState.runActive || status().isEmpty()) {
            later(5, lookDuringRun);
            return;
        }
        statusDuringRun = status();
        editorShownDuringRun = !controls().Memo1->isHidden();
    };
    later(30, lookDuringRun);
    session().runState.moveSpeed = 7;
    pressHint();

    EXPECT_EQ(statusDuringRun, QStringLiteral("Демонстрирую подсказку к задаче"));
    EXPECT_TRUE(editorShownDuringRun);
    EXPECT_EQ(controls().Memo1->toPlainText(), QString::fromUtf8(kPupilProgram));
    EXPECT_FALSE(controls().Memo1->isHidden());
    EXPECT_EQ(controls().ListBox2->count(), 0) << "a hint's loop values are not listed";
    EXPECT_EQ(status(), QString());
    EXPECT_EQ(std::make_pair(session().board.posX, session().board.posY), std::make_pair(8, 1))
        << "the hint solved the task";
    EXPECT_EQ(controls().Label5->text(), QString::number(before + 1));
    EXPECT_TRUE(form9().isVisible()) << "the window stays until \"Закрыть\"";
    EXPECT_FALSE(w.isEnabled());
    EXPECT_FALSE(session().runState.hintDemo);

    pressClose();
    expectIdleAtStart();
    EXPECT_EQ(controls().Memo1->toPlainText(), QString::fromUtf8(kPupilProgram));
}

TEST_F(Hints, TheCounterCountsEveryDemonstrationAcrossTaskLoads) {
    writeHint("Дорожка", kRoadHint);
    writeHint("Лесенка", {"начало", "конец"});
    TForm1& w = form1();
    const int before = MainWindowProbe::hintCount(w);
    loadTask("Дорожка");
    pressHint();
    pressClose();
    loadTask("Лесенка");
    pressHint();
    pressClose();
    EXPECT_EQ(controls().Label5->text(), QString::number(before + 2));
    EXPECT_EQ(MainWindowProbe::hintCount(w), before + 2);
}

// "Закрыть" while the executor pushes a cube: the run stops, and the field is rebuilt only after the
// run has unwound, so the cube is back in its place and no later step moves it on the reset field.
TEST_F(Hints, CloseWhilePushingStopsTheRunAndResetsTheFieldAfterIt) {
    loadTask("Толкаю");
    writeHint("Толкаю", {"начало", "  вправо 1", "  вверх 3", "  влево 6", "конец"});
    session().runState.moveSpeed = 1; // 35 frames a cell: the push is still going when "Закрыть" comes
    bool closedWhileRunning = false;
    std::function<void()> closeOncePushed = [&] {
        if (session().board.pole[6][4].kind == kGrayCube && session().runState.runActive) {
            later(5, closeOncePushed);
            return;
        }
        closedWhileRunning = session().runState.runActive;
        pressClose();
    };
    later(5, closeOncePushed);
    pressHint();
    EXPECT_TRUE(closedWhileRunning);
    expectIdleAtStart();
    EXPECT_EQ(session().board.pole[6][4].kind, kGrayCube);
    QTest::qWait(50);
    expectTaskField();
    EXPECT_TRUE(controls().SpeedButton2->isChecked());
    EXPECT_TRUE(controls().BitBtn5->isEnabled());
}

struct FaultyHint {
    const char* name;
    std::vector<std::string> lines;
};

class FaultyHints : public Hints, public ::testing::WithParamInterface<FaultyHint> {};

TEST_P(FaultyHints, EndWithTheHintErrorUntilClosed) {
    loadTask("Дорожка");
    writeHint("Дорожка", GetParam().lines);
    pressHint();
    EXPECT_EQ(status(), QStringLiteral("Ошибка в подсказке!"));
    EXPECT_EQ(controls().Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(form9().isVisible());
    EXPECT_FALSE(session().runState.runActive);
    pressClose();
    expectIdleAtStart();
}

INSTANTIATE_TEST_SUITE_P(Hints, FaultyHints,
                         ::testing::Values(FaultyHint{"translation", {"начало", "  вверхх 1", "конец"}},
                                           FaultyHint{"blockedMove", {"начало", "  влево 1", "конец"}}),
                         CaseName());

// A file without any line ends holds no program: nothing moves, nothing is said, and the run stays
// marked until "Закрыть", which also gives the run buttons back.
TEST_F(Hints, AnEmptyHintStaysMarkedAsRunningUntilClosed) {
    loadTask("Дорожка");
    ASSERT_TRUE(
        testing::succeeded(writeFileAtomic(hintPath("Дорожка"), "\x7a\x7b"))); // two shifted bytes, no CR
    pressHint();
    EXPECT_TRUE(session().runState.runActive);
    EXPECT_TRUE(form9().isVisible());
    EXPECT_TRUE(dialogs::testHooks().messages.isEmpty());
    EXPECT_EQ(session().board.taskPole[session().board.posX][session().board.posY].kind, kStart)
        << "nothing moved";
    pressClose();
    expectIdleAtStart();
    EXPECT_TRUE(controls().BitBtn5->isEnabled());
    EXPECT_TRUE(controls().BitBtn4->isEnabled());
}

TEST_F(Hints, ATaskWithoutAHintSaysSoAndCountsNothing) {
    loadTask("Обход");
    std::filesystem::remove(hintPath("Обход"));
    TForm1& w = form1();
    const int before = MainWindowProbe::hintCount(w);
    pressHint();
    EXPECT_EQ(dialogs::testHooks().messages, QStringList{kNoHint});
    EXPECT_EQ(MainWindowProbe::hintCount(w), before);
    EXPECT_FALSE(form9().isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(session().runState.runActive);
}

// Before any task is loaded the task label's text names the hint, as it names the saved one.
TEST_F(Hints, WithoutALoadedTaskTheHintOfThatNameIsUsed) {
    TForm1& w = form1();
    controls().Label2->setText(QStringLiteral("Задача не загружена"));
    std::filesystem::remove(hintPath("Задача не загружена"));
    pressHint();
    EXPECT_EQ(dialogs::testHooks().messages, QStringList{kNoHint});

    setProgram("начало\n  вниз 1\n  вверх 1\nконец\n");
    dialogs::testHooks().confirmations.push_back(true);
    w.saveHintAfterPassword();
    ASSERT_TRUE(std::filesystem::exists(hintPath("Задача не загружена")));
    pressHint();
    EXPECT_TRUE(form9().isVisible());
    EXPECT_EQ(status(), QString());
    EXPECT_EQ(session().board.posY, 1);
    pressClose();
}

TEST_F(Hints, SavingAsHintAsksFirstAndKeepsEmptyLinesButNoFinalOne) {
    loadTask("Лесенка");
    const std::string path = hintPath("Лесенка");
    std::filesystem::remove(path);
    TForm1& w = form1();
    setProgram("программа П\nначало\n\n  вверх 1\n\nконец\n");

    dialogs::testHooks().confirmations.push_back(false);
    w.saveHintAfterPassword();
    EXPECT_EQ(
        dialogs::testHooks().messages,
        QStringList{QStringLiteral("Вы хотите сохранить вашу программу как подсказку к задаче Лесенка?")});
    EXPECT_FALSE(std::filesystem::exists(path));

    dialogs::testHooks().confirmations.push_back(true);
    w.saveHintAfterPassword();
    const LinesResult saved = readHintFile(path);
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(saved.value(),
              (std::vector<std::string>{"программа П", "начало", "", "  вверх 1", "", "конец"}));

    // The demonstration reads the same lines into the hidden program view.
    pressHint();
    ASSERT_EQ(controls().ListBox1->count(), 6);
    EXPECT_EQ(controls().ListBox1->lineText(2), QString());
    pressClose();
}

TEST_F(Hints, AHintThatCannotBeWrittenIsReportedByName) {
    loadTask("Лесенка");
    const std::string path = hintPath("Лесенка");
    std::filesystem::remove(path);
    std::filesystem::create_directory(path); // a folder where the file should go
    setProgram("начало\nконец");
    dialogs::testHooks().confirmations.push_back(true);
    form1().saveHintAfterPassword();
    std::filesystem::remove(path);
    ASSERT_EQ(dialogs::testHooks().messages.size(), 2);
    EXPECT_TRUE(dialogs::testHooks().messages[1].contains(QStringLiteral("Лесенка.pds")));
}

TEST_F(Hints, TheMenuItemOpensThePasswordWindowAndLeavesTheMainWindowUsable) {
    QAction* item = form1().menuBar()->findChild<QAction*>(QStringLiteral("N61"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(windows().password().isVisible());
    EXPECT_TRUE(form1().isEnabled());
    windows().password().BitBtn2Click();
    EXPECT_FALSE(windows().password().isVisible());
}

// At 151 pixels a window manager cut the title to "П...ка": the window leaves room for the whole
// title beside a title bar's buttons, and its one button still fills it.
TEST_F(Hints, TheHintWindowIsWideEnoughForItsTitle) {
    EXPECT_EQ(form9().windowTitle(), QStringLiteral("Подсказка"));
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(std::max<qreal>(titleFont.pointSizeF(), 12));
    EXPECT_GE(form9().width(), QFontMetrics(titleFont).horizontalAdvance(form9().windowTitle()) + 100);
    EXPECT_EQ(control<QPushButton>(form9(), "BitBtn1")->geometry(), form9().rect());
    EXPECT_EQ(form9().height(), 34);
}

TEST_F(Hints, Screenshot) {
    const QByteArray folder = qgetenv("KUZBRIK_SCREENSHOTS");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "set KUZBRIK_SCREENSHOTS to a folder to save screenshots";
    }
    TForm1& w = form1();
    w.show();
    w.resize(1280, 800);
    MainWindowProbe::placeForScreen(w, 1280, 800);
    loadTask("Дорожка");
    writeHint("Дорожка", kRoadHint);
    setProgram(kPupilProgram);
    pressHint();
    w.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/hint-main.png"));
    form9().grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/hint-window.png"));
    pressClose();
}

} // namespace
} // namespace kuzbrik::testing
