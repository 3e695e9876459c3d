// The run seen again in the window: the bar under the board after a run and during a debug run, the
// board, line and loop trace of any step, the trail, the «повторить» pass counter, and the same steps
// as kuzbrik-cli run --trace writes.
#include "cli_process.h"
#include "main_window_probe.h"
#include "temp_folder.h"
#include "ui_fixture.h"

#include "exec/run_timeline.h"
#include "ui/board/timeline_bar.h"
#include "ui/common/dialogs.h"
#include "ui/settings/user_settings.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <regex>

namespace kuzbrik::testing {
namespace {

const char* const kRoadSolution = "начало\n  вверх 7\n  вправо 4\n  вниз 3\n  вправо 3\n  вверх 3\nконец";

class Timeline : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        setView(true, true, true);
    }
    void TearDown() override {
        setView(false, false, false);
        UiTest::TearDown();
    }
    static void setView(bool timeline, bool trail, bool repeatPasses) {
        UserSettings settings = MainWindowProbe::viewSettings(form1());
        settings.runTimeline = timeline;
        settings.runTrail = trail;
        settings.repeatPasses = repeatPasses;
        form1().applyViewSettings(settings);
    }
    static TimelineBar& bar() { return *control<TimelineBar>(form1(), "timelineBar"); }
    static QSlider& slider() { return *control<QSlider>(form1(), "timelineSlider"); }
    static QListWidget& pastTrace() { return *control<QListWidget>(form1(), "timelineTrace"); }
    static QImage picture() { return MainWindowProbe::fieldPicture(form1()).copy(); }
    static void run() { QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton); }
    static void choose(long long position) {
        slider().setValue(static_cast<int>(position - bar().position() + slider().value()));
    }
};

// After a run the bar stands at the end; every step shows its own line and the board as it was; the
// end button brings back the board as the run left it.
TEST_F(Timeline, EveryStepOfARunCanBeSeenAgain) {
    loadTask("Дорожка");
    setProgram(kRoadSolution);
    setView(true, false, false); // no trail: position 0 must look like the board before the run
    form1().resetField();
    const QImage before = picture();
    run();
    const RunTimeline& timeline = session().timeline;
    ASSERT_TRUE(bar().isVisible());
    ASSERT_EQ(bar().last(), timeline.lastPosition());
    EXPECT_TRUE(bar().atEnd());
    EXPECT_GT(controls().Memo2->y(), bar().geometry().bottom()) << "the task text moves below the bar";
    const QImage end = picture();
    const QString status = controls().Label1->text();
    EXPECT_EQ(status, QStringLiteral("Задача решена!"));

    for (long long k = timeline.lastPosition() - 1; k >= 0; --k) {
        QTest::mouseClick(control<QToolButton>(form1(), "timelineBack"), Qt::LeftButton);
        ASSERT_EQ(bar().position(), k);
        EXPECT_EQ(controls().ListBox1->currentRow(), timeline.frameAt(k).line) << k;
        EXPECT_NE(picture(), end) << "step " << k << " shows an earlier board";
        EXPECT_EQ(controls().Label1->text(), status) << "the status line keeps the run's end";
    }
    EXPECT_EQ(picture(), before) << "the first step shows the board the run started on";
    EXPECT_FALSE(control<QToolButton>(form1(), "timelineBack")->isEnabled());
    QTest::mouseClick(control<QToolButton>(form1(), "timelineForward"), Qt::LeftButton);
    EXPECT_EQ(bar().position(), 1);
    QTest::mouseClick(control<QToolButton>(form1(), "timelineEnd"), Qt::LeftButton);
    EXPECT_TRUE(bar().atEnd());
    EXPECT_EQ(picture(), end);
    EXPECT_EQ(session().board.posX, 8) << "looking back never changes the board itself";

    // Back in the editor, the bar goes and the task text returns to its place.
    form1().resetField();
    EXPECT_FALSE(bar().isVisible());
    EXPECT_EQ(controls().Memo2->geometry().top(), 471);
}

// A failed run's last step is the failure; the loop trace of an earlier step is shown over «Циклы:»
// without touching the run's own list.
TEST_F(Timeline, AFailedRunAndItsLoopTrace) {
    loadTask("Дорожка");
    setProgram("начало\n  для i от 1 до 3 шаг 1 делать\n    вверх 1\n  кц\n  вниз 5\nконец");
    run();
    const QString failure = controls().Label1->text();
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Не могу выполнить команду"))) << failure.toStdString();
    ASSERT_TRUE(bar().isVisible());
    EXPECT_EQ(controls().ListBox2->count(), 3);
    const int failedRow = controls().ListBox1->currentRow();
    // Position 1 is the first pass: its entry "i=1" is the only one shown.
    choose(1);
    EXPECT_TRUE(pastTrace().isVisible());
    ASSERT_EQ(pastTrace().count(), 1);
    EXPECT_EQ(pastTrace().item(0)->text(), QStringLiteral("i=1"));
    EXPECT_EQ(controls().ListBox2->count(), 3) << "the run's own list is left as it was";
    choose(bar().last());
    EXPECT_FALSE(pastTrace().isVisible());
    EXPECT_EQ(controls().ListBox1->currentRow(), failedRow) << "the end selects the failing line again";
    EXPECT_EQ(controls().Label1->text(), failure);
}

// The trail is drawn after a run and cleared with the board; the switches turn off the bar, the trail
// and the pass counter.
TEST_F(Timeline, TheSwitchesTurnEachPartOff) {
    loadTask("Дорожка");
    setProgram("начало\n  повторить 2 раз\n    вверх 1\n  кц\nконец");
    run();
    const QImage withTrail = picture();
    EXPECT_EQ(controls().ListBox2->count(), 2);
    EXPECT_EQ(controls().ListBox2->item(1)->text(), QStringLiteral("повторить 2 из 2"));

    form1().resetField();
    setView(false, true, true);
    run();
    EXPECT_FALSE(bar().isVisible());
    EXPECT_EQ(picture(), withTrail) << "the trail without the bar";

    form1().resetField();
    setView(false, false, false);
    run();
    EXPECT_FALSE(bar().isVisible());
    EXPECT_EQ(controls().ListBox2->count(), 0) << "«повторить» passes are not counted";
    EXPECT_NE(picture(), withTrail) << "no trail";
}

// During a debug run the bar grows with every step; an earlier step can be looked at while the run
// waits, and "След.шаг" goes on from the board as it is.
TEST_F(Timeline, ADebugRunCanBeLookedBackOn) {
    loadTask("Дорожка");
    setProgram(kRoadSolution);
    int waits = 0;
    bool lookedBack = false;
    std::function<void()> step = [&] {
        if (!session().runState.runActive) {
            return;
        }
        if (session().runState.debugStep == kDebugWaiting) {
            ++waits;
            if (waits == 4 && !lookedBack) {
                lookedBack = true;
                EXPECT_TRUE(bar().isVisible());
                EXPECT_TRUE(bar().atEnd());
                const QImage now = picture();
                choose(0);
                EXPECT_NE(picture(), now);
                EXPECT_EQ(session().board.posY, 1) << "the live board went up";
            }
            QTest::mouseClick(controls().BitBtn5, Qt::LeftButton); // "След.шаг"
            if (lookedBack && waits == 4) {
                EXPECT_TRUE(bar().atEnd()) << "the run goes on from now";
            }
        }
        later(2, step);
    };
    later(2, step);
    QTest::mouseClick(controls().BitBtn5, Qt::LeftButton); // "Отладка"
    dialogs::testHooks().messages.clear();
    EXPECT_TRUE(lookedBack);
    EXPECT_EQ(controls().Label1->text(), QStringLiteral("Задача решена!"));
    EXPECT_EQ(bar().last(), session().timeline.lastPosition());
}

// The window's steps are the steps kuzbrik-cli writes for the same variant.
TEST_F(Timeline, TheSameStepsAsTheTraceFile) {
    loadTask("Улитка");
    const std::string program =
        "начало\n  для k от 1 до 3 шаг 1 делать\n    вправо k\n  кц\n  вниз 2\nконец\n";
    setProgram(program);
    dialogs::testHooks().confirmations.push_back(true); // "Показать вариант N"
    controls().checkAllVariants->trigger(); // does not solve: the first failing variant is replayed
    ASSERT_EQ(dialogs::testHooks().messages.size(), 1);
    std::smatch variant;
    const std::string report = dialogs::testHooks().messages.front().toStdString();
    ASSERT_TRUE(std::regex_search(report, variant, std::regex("Первый такой вариант: (\\d+)"))) << report;
    ASSERT_TRUE(bar().isVisible()) << "a replayed variant has its timeline too";
    const TempFolder folder;
    const std::string file = folder.write("program.prg", program);
    const CliResult cli = runCli({"run", "--board", dataDir() + "/usl/Улитка.kzb", "--variant",
                                  variant[1].str(), "--trace", folder.at("run.jsonl"), file});
    ASSERT_NE(cli.exitCode, 2) << cli.err;
    std::ifstream trace(folder.at("run.jsonl"));
    const RunTimeline& timeline = session().timeline;
    long long lines = 0;
    const std::regex fields(
        R"re("step":(\d+),"line":(\d+),"x":(\d+),"y":(\d+),"cell":"[a-h][1-8]","facing":"(.)")re");
    for (std::string line; std::getline(trace, line); ++lines) {
        std::smatch match;
        ASSERT_TRUE(std::regex_search(line, match, fields)) << line;
        const TimelineFrame frame = timeline.frameAt(std::stoll(match[1]));
        EXPECT_EQ(frame.line + 1, std::stoi(match[2])) << line;
        EXPECT_EQ(frame.executor, (Place{std::stoi(match[3]), std::stoi(match[4])})) << line;
        EXPECT_EQ(std::string(1, frame.heading), match[5].str()) << line;
    }
    EXPECT_EQ(lines, timeline.lastPosition() + 1);
}

} // namespace
} // namespace kuzbrik::testing
