// What a screen reader finds in the windows: every control named, the board described in words and
// kept up to date after moves of manual control, a run and a debug step, the texts of the status
// line told as they change, and the whole board on its key.
#include "accessible_tree.h"
#include "case_name.h"
#include "task_editor_fixture.h"
#include "ui_fixture.h"

#include "ui/classroom/create_class_dialog.h"
#include "ui/classroom/hand_in_window.h"
#include "ui/common/dialogs.h"
#include "ui/common/spoken_notice.h"
#include "ui/help/Unit12.h"
#include "ui/help/Unit5.h"
#include "ui/help/reference_window.h"
#include "ui/help/teacher_guide.h"
#include "ui/lesson/Unit10.h"
#include "ui/lesson/Unit2.h"
#include "ui/lesson/Unit6.h"
#include "ui/lesson/Unit9.h"
#include "ui/main_window/Unit4.h"
#include "ui/main_window/Unit7.h"
#include "ui/main_window/Unit8.h"
#include "ui/main_window/board_speech.h"
#include "ui/main_window/windows.h"
#include "ui/settings/Unit3.h"
#include "ui/teacher/Unit13.h"

#include "test_board.h"

#include "exec/run_state.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <functional>
#include <memory>

namespace kuzbrik::testing {
namespace {

// reach finds or opens the window under test in the shared Windows.
struct WindowCase {
    const char* name;
    std::function<QWidget&(Windows&)> reach;
    bool madeForTheTest = false; // closed (and so deleted) after it
};

class EveryControlNamed : public UiTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(EveryControlNamed, NoControlIsUnnamed) {
    QWidget& window = GetParam().reach(windows());
    const QStringList unnamed = unnamedControls(window);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
    // Closing deletes the windows the case opened itself; the shared ones stay.
    if (GetParam().madeForTheTest) {
        window.close();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EveryControlNamed,
    ::testing::Values(WindowCase{"Main", [](Windows& w) -> QWidget& { return *w.form1; }},
                      WindowCase{"Splash", [](Windows& w) -> QWidget& { return w.splash(); }},
                      WindowCase{"Chooser", [](Windows& w) -> QWidget& { return w.taskChooser(); }},
                      WindowCase{"Settings", [](Windows& w) -> QWidget& { return w.settings(); }},
                      WindowCase{"Help", [](Windows& w) -> QWidget& { return w.help(); }},
                      WindowCase{"ManualControl", [](Windows& w) -> QWidget& { return w.manualControl(); }},
                      WindowCase{"ExitQuestion", [](Windows& w) -> QWidget& { return w.exitQuestion(); }},
                      WindowCase{"ClearQuestion", [](Windows& w) -> QWidget& { return w.clearQuestion(); }},
                      WindowCase{"Hint", [](Windows& w) -> QWidget& { return w.hintDemonstration(); }},
                      WindowCase{"Tale", [](Windows& w) -> QWidget& { return w.tale(); }},
                      WindowCase{"About", [](Windows& w) -> QWidget& { return w.about(); }},
                      WindowCase{"Password", [](Windows& w) -> QWidget& { return w.password(); }},
                      WindowCase{"LanguageReference",
                                 [](Windows& w) -> QWidget& {
                                     // The reference is opened over the main window, using the
                                     // session's data folder, and the check walks its top-level
                                     // window.
                                     return *openLanguageReference(w.form1, w.session().dataDir)->window();
                                 },
                                 true},
                      WindowCase{"TeacherGuide",
                                 [](Windows& w) -> QWidget& {
                                     // The guide's path must be set before it is opened; it lies
                                     // beside the data folder named by KUZBRIK_DATA_DIR.
                                     setTeacherGuidePath(
                                         QStringLiteral(KUZBRIK_DATA_DIR "/../doc/teacher-guide.md"));
                                     return *openTeacherGuide(w.form1)->window();
                                 },
                                 true}),
    CaseName());

// The teacher's class windows that open without a class.
TEST_F(UiTest, ClassWindowsHaveNoUnnamedControl) {
    // Made on the stack with no parent, so both are destroyed when the test ends.
    CreateClassDialog create(QString::fromStdString(dataDir()), nullptr);
    HandInWindow handIn([](const ui::ReplayRequest&) {}, nullptr);
    // The casts give the initializer list a single element type.
    for (QWidget* window : {static_cast<QWidget*>(&create), static_cast<QWidget*>(&handIn)}) {
        const QStringList unnamed = unnamedControls(*window);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
    }
}

class TaskEditorNamed : public OpenTaskEditor {};

TEST_F(TaskEditorNamed, NoControlIsUnnamed) {
    const QStringList unnamed = unnamedControls(editor());
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
}

// The board, the notice and what the window told, with every telling made at once.
class BoardInWords : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // With interval 0 a telling needs no waiting. The flush tells what set-up left pending
        // before the spy exists, so the spy records only this test's tellings.
        speech().setInterval(0);
        speech().flush();
        said_ = std::make_unique<QSignalSpy>(&notice(), &SpokenNotice::said);
    }
    void TearDown() override {
        // Puts back the interval that SetUp changed on the main window's speech object.
        speech().setInterval(kSpeechIntervalMilliseconds);
        UiTest::TearDown();
    }
    static BoardSpeech& speech() { return *control<BoardSpeech>(form1(), "boardSpeech"); }
    static SpokenNotice& notice() { return *control<SpokenNotice>(form1(), "spokenNotice"); }
    static QString boardDescription() {
        // Flushing first, so that the description reflects the last board shown and not one still
        // waiting.
        speech().flush();
        return accessibleOf(controls().Image1)->text(QAccessible::Description);
    }
    // What the notice said since the test began (or since the last forget()), in order.
    QStringList said() {
        speech().flush();
        QStringList texts;
        // Each spy entry holds the signal's arguments; the first is the text said.
        for (const QList<QVariant>& signal : *said_) {
            texts.push_back(signal.at(0).toString());
        }
        return texts;
    }
    void forget() { said_->clear(); }
    static void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    std::unique_ptr<QSignalSpy> said_;
};

TEST_F(BoardInWords, BoardIsNamedAndDescribed) {
    QAccessibleInterface* board = accessibleOf(controls().Image1);
    EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Поле"));
    // At the start Kuzbrik stands on a8 facing up, so the top and left edges are named.
    EXPECT_EQ(boardDescription(),
              QStringLiteral("Кузябрик на клетке a8, смотрит вверх. Сверху край поля, слева "
                             "край поля."));
}

TEST_F(BoardInWords, ManualControlTellsEachStepAndEachRefusedKey) {
    TForm6& manual = windows().manualControl();
    manual.open();
    // Down takes him from a8 to a7 facing down, and only the left edge stays next to him.
    QTest::keyClick(&manual, Qt::Key_Down);
    EXPECT_EQ(boardDescription(), QStringLiteral("Кузябрик на клетке a7, смотрит вниз. Слева край поля."));
    EXPECT_TRUE(said().join(QLatin1Char(' ')).contains(QStringLiteral("Шаг вниз: a7. Впереди пусто.")))
        << said().join(QLatin1Char('|')).toStdString();
    forget();
    QTest::keyClick(&manual, Qt::Key_Left); // the edge: he only turns
    EXPECT_EQ(boardDescription(), QStringLiteral("Кузябрик на клетке a7, смотрит влево. Слева край поля."));
    QTest::keyClick(&manual, Qt::Key_Left); // the same again: told again
    // The first left press reports the turn; the second, with nothing to change, tells the
    // position again.
    EXPECT_EQ(said(), (QStringList{QStringLiteral("Смотрит влево. Впереди край поля."),
                                   QStringLiteral("На клетке a7. Впереди край поля.")}));
    manual.hide();
    form1().setMainEnabled(true);
}

TEST_F(BoardInWords, ARunIsToldByItsEndAndItsStatus) {
    // Down 2 goes from a8 to a6. Right 9 then walks 7 steps from a to h, and the move past h is
    // blocked, leaving the status message and its explanation.
    setProgram("начало\n  вниз 2\n  вправо 9\nконец");
    press(controls().SpeedButton1);
    EXPECT_EQ(boardDescription(), QStringLiteral("Кузябрик на клетке h6, смотрит вправо. Справа край поля."));
    const QString told = said().join(QLatin1Char('|'));
    ASSERT_FALSE(controls().Label1->text().isEmpty()) << "the blocked move leaves a message";
    EXPECT_TRUE(told.contains(controls().Label1->text()))
        << "the status line is told: " << told.toStdString();
    ASSERT_FALSE(controls().statusExplanation->text().isEmpty()) << "the edge is explained";
    EXPECT_TRUE(told.contains(controls().statusExplanation->text()))
        << "the explanation under it too: " << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("h6"))) << told.toStdString();
    EXPECT_EQ(accessibleOf(controls().Label1)->text(QAccessible::Name), controls().Label1->text());

    form1().resetField(); // an empty status line is still called something
    // With the status line empty, the label falls back to a fixed accessible name.
    EXPECT_EQ(accessibleOf(controls().Label1)->text(QAccessible::Name), QStringLiteral("Строка состояния"));
}

TEST_F(BoardInWords, ADebugStepChangesTheDescription) {
    setProgram("начало\n  вниз 1\n  вниз 1\nконец");
    QStringList described;
    // Called at each debug wait: records the description, then presses the step button to go on.
    atEachDebugWait([&] {
        described.push_back(boardDescription());
        press(controls().BitBtn5);
    });
    // The first press starts the debug run that reaches the waits.
    press(controls().BitBtn5);
    // Four waits; the checks cover the last three: a8 before any move, then a7 and a6 after each
    // "вниз 1".
    ASSERT_EQ(described.size(), 4);
    EXPECT_TRUE(described[1].startsWith(QStringLiteral("Кузябрик на клетке a8")))
        << described[1].toStdString();
    EXPECT_TRUE(described[2].startsWith(QStringLiteral("Кузябрик на клетке a7")))
        << described[2].toStdString();
    EXPECT_TRUE(described[3].startsWith(QStringLiteral("Кузябрик на клетке a6")))
        << described[3].toStdString();
}

TEST_F(BoardInWords, ControlBReadsTheWholeBoard) {
    // The action is found by its object name on the main window.
    QAction* readBoard = control<QAction>(form1(), "readBoard");
    EXPECT_EQ(readBoard->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    readBoard->trigger();
    const QStringList told = said();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(
        told.back().startsWith(QStringLiteral("Поле по рядам, сверху вниз. Ряд 8: a8 Кузябрик, смотрит "
                                              "вверх. Ряд 7: пусто.")))
        << told.back().toStdString();
    EXPECT_TRUE(told.back().endsWith(QStringLiteral("Ряд 1: пусто.")));
}

// A fast run draws far more often than a screen reader can speak: the boards shown in between are
// not told, and the last one is, once.
TEST(BoardSpeechAlone, TellsOnlyTheLastOfManyBoardsAtOnce) {
    QWidget window;
    QWidget board(&window);
    // Parented to window, so Qt deletes it along with window.
    auto* notice = new SpokenNotice(&window);
    const QSignalSpy said(notice, &SpokenNotice::said);
    BoardSpeech speech(&board, notice, nullptr);
    Board shown = boardFrom(emptyRows(1, 1));
    speech.boardShown(shown, 'u');
    // The first board is told at once, so the spy holds one telling.
    speech.flush();
    // An hour's interval keeps every later board pending until the explicit flush.
    speech.setInterval(60 * 60 * 1000); // no telling comes by itself during the test
    for (int y = 2; y <= 8; ++y) {
        shown.posY = y;
        speech.boardShown(shown, 'd');
        // Lets any due timers run; none are due within the hour.
        QCoreApplication::processEvents();
    }
    // Still one: none of the seven later boards has been told.
    EXPECT_EQ(said.size(), 1);
    speech.flush();
    // The flush tells only the last board. posY 8 is the bottom row, named 1, so a1 with the
    // bottom and left edges.
    ASSERT_EQ(said.size(), 2);
    const QString last = said.back().at(0).toString();
    EXPECT_EQ(last, QStringLiteral("Кузябрик на клетке a1, смотрит вниз. Снизу край поля, слева край поля."));
    // The same text becomes the board widget's accessible description and the notice's last
    // telling.
    EXPECT_EQ(board.accessibleDescription(), last);
    EXPECT_EQ(notice->lastSaid(), last);
}

} // namespace
} // namespace kuzbrik::testing
