// Long runs in the window: "Стоп" while a long program is prepared and while it runs, the window
// handling its events meanwhile, and the program view and loop trace showing where a run ended.
#include "ui_fixture.h"

#include "exec/loop_trace_tail.h"
#include "lang/highlight.h"
#include "ui/editor/program_view_delegate.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <string>

namespace kuzbrik::testing {
namespace {

// A program that moves nothing: `notes` lines of comments between "начало" and "конец".
std::string quietProgram(int notes) {
    std::string text = "программа тихая\nначало\n";
    for (int i = 0; i < notes; ++i) {
        text += "  { заметка }\n";
    }
    return text + "конец";
}

constexpr int kQuietStart = 1; // the line of "начало"

class LongRun : public UiTest {
protected:
    static void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static const RunState& run() { return session().runState; }
};

// The first events handled after "Пуск" come once the program is in the view and translated: a
// "Стоп" pressed meanwhile ends the run before its first line.
TEST_F(LongRun, StopPressedWhileALongProgramIsPreparedEndsTheRunBeforeItsFirstLine) {
    const int notes = 100'000;
    setProgram(quietProgram(notes));
    later(0, [] { press(controls().SpeedButton2); });
    press(controls().SpeedButton1);
    EXPECT_FALSE(run().runActive);
    EXPECT_FALSE(run().runEntryBusy);
    EXPECT_EQ(run().currentLine, kQuietStart) << "nothing after \"начало\" ran";
    EXPECT_EQ(controls().ListBox1->count(), notes + 3);
    EXPECT_EQ(controls().Label1->text(), QString());
    EXPECT_TRUE(controls().SpeedButton1->isEnabled());
}

// During the run the window keeps handling its events; "Стоп" ends the run at the line it is at, and
// the program view shows that line. The loop never ends by itself.
TEST_F(LongRun, StopDuringALongRunEndsItWhereItIs) {
    const int notes = 2000;
    std::string program = "начало\n  пока вправо можно или вправо нельзя повторять\n";
    for (int i = 0; i < notes; ++i) {
        program += "    { заметка }\n";
    }
    setProgram(program + "  кц\nконец");
    int handled = 0;
    int stoppedAt = -1;
    std::function<void()> stopOnceRunning = [&] {
        ++handled;
        if (!run().runActive) {
            return;
        }
        if (handled > 3 && run().currentLine > 1000) {
            stoppedAt = run().currentLine;
            press(controls().SpeedButton2);
            return;
        }
        later(1, stopOnceRunning);
    };
    later(0, stopOnceRunning);
    press(controls().SpeedButton1);
    ASSERT_GT(stoppedAt, 0) << "the run ended before it was stopped";
    EXPECT_FALSE(run().runActive);
    EXPECT_EQ(run().currentLine, stoppedAt) << "the run ended at once";
    EXPECT_EQ(controls().ListBox1->currentRow(), stoppedAt);
    EXPECT_EQ(controls().Label1->text(), QString());
}

// The view and the trace are brought up to date now and then during a run, and wholly at its end;
// the trace keeps the last passes.
TEST_F(LongRun, AtTheEndTheViewShowsTheLastLineAndTheTraceOfTheLastPasses) {
    const int passes = 5000;
    setProgram("начало\n  для i от 1 до " + std::to_string(passes) + " шаг 1 делать\n  кц\nконец");
    press(controls().SpeedButton1);
    QListWidget* trace = controls().ListBox2;
    ASSERT_EQ(trace->count(), kLoopTraceKept);
    EXPECT_EQ(trace->item(0)->text(), QString("i=%1").arg(passes - kLoopTraceKept + 1));
    EXPECT_EQ(trace->item(kLoopTraceKept - 1)->text(), QStringLiteral("i=5000"));
    EXPECT_EQ(trace->currentRow(), kLoopTraceKept - 1);
    EXPECT_EQ(controls().ListBox1->currentRow(), 3);

    // Reset and run again: the trace starts afresh.
    form1().resetField();
    EXPECT_EQ(trace->count(), 0);
    setProgram("начало\n  для k от 1 до 3 шаг 1 делать\n  кц\nконец");
    press(controls().SpeedButton1);
    EXPECT_EQ(trace->count(), 3);
    EXPECT_EQ(trace->currentRow(), 2);
}

// Rows are laid out with one size for all: that size is the widest line's, wherever that line is,
// so the view scrolls far enough to show the whole of it.
TEST_F(LongRun, TheProgramViewScrollsToTheEndOfItsWidestLine) {
    const std::string wide = "  { " + std::string(300, 'W') + " }";
    setProgram("начало\n" + wide + "\n  вниз 1\nконец");
    press(controls().SpeedButton1);
    kuzbrik::ProgramView* view = controls().ListBox1;
    const int textWidth = QFontMetrics(view->font()).horizontalAdvance(QString::fromStdString(wide));
    EXPECT_GE(view->horizontalScrollBar()->maximum() + view->viewport()->width(), textWidth);
    EXPECT_EQ(view->visualRect(view->model()->index(0, 0)).height(),
              view->visualRect(view->model()->index(1, 0)).height());
}

// The view finds where comments are open without highlighting every line; it must agree with the
// highlighting line after line.
TEST_F(LongRun, TheViewsCommentScanAgreesWithTheHighlighting) {
    const std::vector<std::string> lines = {"начало",  "  { один } вверх 1 {", "  всё ещё }", "}{", "}",
                                            "a{b}c{d", "  вниз 1 } {",         "{{}}",        "",   "x}"};
    for (const bool openAtStart : {false, true}) {
        bool highlighted = openAtStart;
        bool scanned = openAtStart;
        for (const std::string& line : lines) {
            highlightLine(line, highlighted);
            scanned = commentOpenAfter(line, scanned);
            EXPECT_EQ(scanned, highlighted) << line;
        }
    }
}

} // namespace
} // namespace kuzbrik::testing
