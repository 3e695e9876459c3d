// The first faulty line marked in the editor's gutter a moment after the typing stops: found off the
// window's thread, dropped when the text has changed since, and leaving «Пуск» as it was.
#include "ui_fixture.h"

#include "ui/common/controls.h"
#include "ui/editor/program_editor.h"
#include "ui/editor/typing_check.h"
#include "ui/settings/user_settings.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QToolTip>

#include <vector>

namespace kuzbrik::testing {
namespace {

class TypingCheckTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        switchChecks(true);
        setProgram("");
        waitForCheck();
    }
    void TearDown() override {
        form1().applyViewSettings(UserSettings{});
        UiTest::TearDown();
    }
    static ProgramEditor& editor() { return *controls().Memo1; }
    static TypingCheck& checker() { return *editor().findChild<TypingCheck*>(); }
    static void switchChecks(bool on) {
        UserSettings settings;
        settings.checkWhileTyping = on;
        form1().applyViewSettings(settings);
    }
    // Turns the event loop until a result for the editor's present text is shown.
    static bool waitForCheck() {
        bool shown = false;
        const QMetaObject::Connection seen = QObject::connect(&checker(), &TypingCheck::resultArrived,
                                                              [&](bool current) { shown |= current; });
        const bool arrived = QTest::qWaitFor([&] { return shown; }, 5000);
        QObject::disconnect(seen);
        return arrived;
    }
    static void insertAt(int line, const QString& text) {
        QTextCursor cursor(editor().document()->findBlockByNumber(line));
        cursor.insertText(text);
    }
    static void run() { QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton); }
    static void backToTheEditor() {
        QTest::mousePress(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    }
};

// The mark comes after the pause, leaves the caret, the status line, the undo history and the «Пуск»
// mark alone, follows its line when lines come in above it and goes when the line is put right.
TEST_F(TypingCheckTest, MarksTheFaultyLineAfterThePauseFollowsItAndGoesWhenFixed) {
    form1().setStatus(QStringLiteral("Задача не выбрана"), Qt::black);
    setProgram("начало\n  вверх 1\n  Вверх 7\nконец");
    QTextCursor caret(editor().document()->findBlockByNumber(1));
    caret.movePosition(QTextCursor::EndOfBlock);
    editor().setTextCursor(caret);
    const int undoSteps = editor().document()->availableUndoSteps();
    EXPECT_EQ(editor().typingMarkLine(), -1) << "not before the pause";
    EXPECT_TRUE(checker().pauseRunning());

    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(editor().typingMarkLine(), 2);
    EXPECT_TRUE(editor().typingMarkMessage().startsWith(QStringLiteral("Неизвестная команда\n")))
        << editor().typingMarkMessage().toStdString();
    EXPECT_TRUE(editor().typingMarkMessage().contains(QStringLiteral("«вверх 7»")));
    EXPECT_EQ(editor().textCursor().position(), caret.position());
    EXPECT_EQ(controls().Label1->text(), QStringLiteral("Задача не выбрана"));
    EXPECT_EQ(editor().document()->availableUndoSteps(), undoSteps);
    EXPECT_EQ(editor().markedLine(), -1) << "the mark of «Пуск» is another";

    insertAt(0, QStringLiteral("{ комментарий }\n"));
    insertAt(3, QStringLiteral("\n")); // a new line just above the faulty one
    EXPECT_EQ(editor().typingMarkLine(), 4) << "moves with its line at once";
    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(editor().typingMarkLine(), 4);
    QTextCursor firstLine(editor().document()->findBlockByNumber(0));
    firstLine.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    firstLine.removeSelectedText();
    EXPECT_EQ(editor().typingMarkLine(), 3) << "and when a line above it goes";
    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(editor().typingMarkLine(), 3);

    QTextCursor fix(editor().document()->findBlockByNumber(3));
    fix.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 2);
    fix.deleteChar();
    fix.insertText(QStringLiteral("в"));
    EXPECT_EQ(editor().typingMarkLine(), -1) << "an edit of the line takes the mark away";
    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(editor().typingMarkLine(), -1) << "the program translates now";
}

// The tooltip over the mark in the gutter holds the message and its explanation; elsewhere none.
TEST_F(TypingCheckTest, TheGutterMarkShowsTheMessageAsTooltip) {
    setProgram("начало\n  Вверх 7\nконец");
    ASSERT_TRUE(waitForCheck());
    QWidget* gutter = editor().findChild<QWidget*>(QStringLiteral("gutter"));
    ASSERT_NE(gutter, nullptr);
    const auto hover = [&](int line) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QRect lineRect = editor().cursorRect(QTextCursor(editor().document()->findBlockByNumber(line)));
        const QPoint at(3, lineRect.center().y());
        QHelpEvent help(QEvent::ToolTip, at, gutter->mapToGlobal(at));
        QApplication::sendEvent(gutter, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(hover(1), plainToolTip(editor().typingMarkMessage()));
    EXPECT_EQ(hover(0), QString());
    QToolTip::hideText();
}

// Keys typed closer together than the pause start no translation; one follows the last key.
TEST_F(TypingCheckTest, NothingIsCheckedWhileTypingGoesOn) {
    setProgram("начало\n\nконец");
    ASSERT_TRUE(waitForCheck());
    QSignalSpy results(&checker(), &TypingCheck::resultArrived);
    editor().setTextCursor(QTextCursor(editor().document()->findBlockByNumber(1)));
    for (const char key : {'R', 'A', 'B', 'C', 'D', 'E', 'F', 'G'}) {
        QTest::keyClick(&editor(), static_cast<Qt::Key>(key));
        QTest::qWait(TypingCheck::kPauseMs / 6);
        ASSERT_EQ(results.count(), 0) << "checked before typing stopped";
    }
    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(editor().typingMarkLine(), 1);
}

// One translation at a time: a copy taken while one is under way waits, a newer copy replaces it,
// and a result for text that has changed since is dropped without touching the mark.
TEST_F(TypingCheckTest, StaleResultsAreDroppedAndANewerCopyReplacesAWaitingOne) {
    struct Arrival {
        bool shown;
        int markLine;
    };
    std::vector<Arrival> arrivals;
    QObject::connect(&checker(), &TypingCheck::resultArrived, &checker(), [&](bool shown) {
        arrivals.push_back({shown, editor().typingMarkLine()});
    });
    setProgram("начало\n  Вверх 7\nконец");
    checker().checkNow(); // under way
    checker().checkNow(); // waits
    setProgram("начало\n  вверх 7\n  Вниз 2\nконец");
    checker().checkNow(); // replaces the waiting copy
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrivals.size() >= 2; }, 5000));
    ASSERT_EQ(arrivals.size(), 2u) << "the replaced copy was never translated";
    EXPECT_FALSE(arrivals[0].shown);
    EXPECT_EQ(arrivals[0].markLine, -1);
    EXPECT_TRUE(arrivals[1].shown);
    EXPECT_EQ(arrivals[1].markLine, 2);
    QObject::disconnect(&checker(), &TypingCheck::resultArrived, &checker(), nullptr);
}

// «Пуск» shows the same status, explanation and mark whether the checks are on or off, and the typing
// mark carries the same line and message as the mark «Пуск» leaves.
TEST_F(TypingCheckTest, RunIsTheSameWithTheChecksOnAndMarksTheSameLine) {
    struct RunSeen {
        QString status;
        QString explanation;
        int markedLine;
        QString markMessage;
    };
    const auto runOnce = [] {
        run();
        backToTheEditor();
        return RunSeen{controls().Label1->text(), controls().statusExplanation->text(), editor().markedLine(),
                       editor().markMessage()};
    };
    for (const char* program : {
             "начало\n  Вверх 7\nконец",
             "начало\n  вверх 7\n  вправо\n  вниз 3\nконец",
             "начало\n  вверх 1\n  для i от 1 до 3 делать\n  кц\nконец",
             "начало\n  если кубик красный то\n    вверх 1\n  кц\nконец",
             "начало\n  исполнить Змейка\nконец",
             "начало\nконец",
         }) {
        SCOPED_TRACE(program);
        switchChecks(true);
        setProgram(program);
        ASSERT_TRUE(waitForCheck());
        const int typingLine = editor().typingMarkLine();
        const QString typingMessage = editor().typingMarkMessage();
        const RunSeen on = runOnce();
        EXPECT_EQ(typingLine, on.markedLine);
        EXPECT_EQ(typingMessage, on.markMessage);
        EXPECT_EQ(editor().typingMarkLine(), typingLine) << "«Пуск» leaves the typing mark alone";

        switchChecks(false);
        setProgram(program);
        const RunSeen off = runOnce();
        EXPECT_EQ(off.status, on.status);
        EXPECT_EQ(off.explanation, on.explanation);
        EXPECT_EQ(off.markedLine, on.markedLine);
        EXPECT_EQ(off.markMessage, on.markMessage);
    }
}

// Off: the mark goes at once and no text is checked; on again: the text as it stands is checked.
TEST_F(TypingCheckTest, SwitchedOffNothingIsCheckedOrMarked) {
    setProgram("начало\n  Вверх 7\nконец");
    ASSERT_TRUE(waitForCheck());
    ASSERT_EQ(editor().typingMarkLine(), 1);

    QSignalSpy results(&checker(), &TypingCheck::resultArrived);
    switchChecks(false);
    EXPECT_EQ(editor().typingMarkLine(), -1);
    setProgram("начало\n  Вниз 7\nконец");
    checker().checkNow();
    QTest::qWait(TypingCheck::kPauseMs * 2);
    EXPECT_EQ(results.count(), 0);
    EXPECT_EQ(editor().typingMarkLine(), -1);

    switchChecks(true);
    ASSERT_TRUE(waitForCheck());
    EXPECT_EQ(editor().typingMarkLine(), 1);
}

} // namespace
} // namespace kuzbrik::testing
