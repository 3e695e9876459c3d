// The run controller through its phases with a fake window and host: no widgets, the real executor.
#include "case_name.h"
#include "ui/main_window/run_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kuzbrik::testing {
namespace {

// An empty field with the executor's start at the top left cell.
Board emptyBoard() {
    // The loops run from 1 to kFieldSize inclusive, so both grids are indexed from 1. Each cell of
    // taskPole and pole is set to kFree, so no default cell can block a move.
    Board board;
    board.startCount = 1;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            board.taskPole[x][y].kind = kFree;
            board.pole[x][y].kind = kFree;
        }
    }
    // The start mark goes on taskPole only, while posX and posY put the executor there. The tests
    // read posX after a run: kTwoRight takes it from 1 to 3.
    board.taskPole[1][1].kind = kStart;
    board.posX = 1;
    board.posY = 1;
    return board;
}

// The window and the executor's screen in one, writing down what the controller asks of the window.
// The callbacks act as the window's handlers would while a run lets events through.
class FakeScreen : public RunHost, public RunWindow {
public:
    // Each window call the controller makes appends one readable entry here, in call order, so a
    // test can compare the whole sequence at once.
    std::vector<std::string> events;
    // The pupil's program as the controller will read it through pupilLines.
    std::vector<std::string> editor;
    // Left null when the task has no goal; taskGoal then hands the controller a null pointer.
    std::unique_ptr<Goal> goal;
    // Runs from processPendingMessages, where a run lets events through, so a test can look at or
    // change the controller mid-run. Left empty, that call does nothing.
    std::function<void()> onMessages;
    std::function<void()> onWait; // a debug wait must release or stop the run
    // Counts the calls to waitForStep, one per line in the debug tests.
    int waits = 0;

    // RunHost
    void selectLine(int) override {}
    void clearLoopTrace() override {}
    void appendLoopTrace(const std::string&) override {}
    int loopTraceCount() const override { return 0; }
    void selectLoopTrace(int) override {}
    std::string statusText() const override { return status_; }
    void setStatus(const std::string& text, StatusColour) override { status_ = text; }
    void redraw(char) override {}
    void processPendingMessages() override {
        if (onMessages) {
            onMessages();
        }
    }
    void waitForStep() override {
        ++waits;
        // onWait is called without a check, so every test that starts a debug run must set it.
        onWait();
    }
    void stepPause() override {}
    void messageBox(const std::string& text) override { events.push_back("message " + text); }
    bool drawsFrames() const override { return false; }

    // RunWindow
    SharedLines pupilLines() const override { return std::make_shared<std::vector<std::string>>(editor); }
    void showRunButtons(RunMode mode) override {
        events.push_back(mode == RunMode::Debug ? "buttons debug" : "buttons run");
    }
    void restoreRunButtons() override { events.push_back("buttons back"); }
    void showStopPressed() override { events.push_back("stop pressed"); }
    void showPupilProgram(const SharedLines&) override { events.push_back("pupil view"); }
    void pupilRunEnded(const RunOutcome&) override { events.push_back("pupil ended"); }
    void showHintProgram(const std::vector<std::string>&) override { events.push_back("hint view"); }
    void hintDemoEnded() override { events.push_back("hint ended"); }
    const Goal* taskGoal() const override { return goal.get(); }
    void showVerdict(const std::string& text, StatusColour colour, const std::string& condition) override {
        // Only teal or red is recorded for the colour, then the text, then the condition after " |
        // " when it is not empty. The verdict cases compare against these prefixes.
        events.push_back(std::string("verdict ") + (colour == StatusColour::Teal ? "teal " : "red ") + text +
                         (condition.empty() ? "" : " | " + condition));
    }

private:
    std::string status_;
};

// Three lines, so a debug run of it waits three times.
const std::vector<std::string> kTwoRight = {"начало", "вправо 2", "конец"};

// The executor on c1 (x 3, row 1) after kTwoRight.
std::unique_ptr<Goal> executorAt(int x, int y) {
    // The goal's only condition is ExecutorAt the given place, so a run is solved exactly when the
    // executor ends there.
    auto goal = std::make_unique<Goal>();
    goal->fileName = "usl/T.goal";
    Condition condition;
    condition.type = ConditionType::ExecutorAt;
    condition.line = 1;
    condition.place = {x, y};
    goal->conditions.push_back(condition);
    return goal;
}

// The controller is built from references to board, program, state and the screen (passed twice,
// as host and as window). Members are initialised in declaration order, so those must stay
// declared above runs.
class RunControllerTest : public ::testing::Test {
protected:
    Board board = emptyBoard();
    Program program;
    RunState state;
    FakeScreen screen;
    Random random{1};
    RunController runs{board, program, state, screen, screen};
    std::vector<RunPhase> seen; // the phases the handlers saw during the run

    // Records the phase at the moment a handler runs, which is the only way the tests see phases
    // during a run, since start returns only after the run is over.
    void notePhase() { seen.push_back(runs.phase()); }
};

// With the goal at (3, 1) and the executor starting at x 1, two moves right end at x 3, so the
// test expects a teal verdict. The buttons come back before the pupil-ended call, and the verdict
// comes last.
TEST_F(RunControllerTest, NormalRunIsRunningUntilItEndsAndThenJudgesTheGoal) {
    screen.editor = kTwoRight;
    screen.goal = executorAt(3, 1);
    screen.onMessages = [this] { notePhase(); };
    EXPECT_FALSE(runs.releaseDebugStep()); // nothing waits for a step when idle
    ASSERT_TRUE(runs.start(RunMode::Normal, random));
    // At least one pending-messages call must have happened during the run, or there is no phase
    // to check.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), RunPhase::Running);
    EXPECT_EQ(runs.phase(), RunPhase::Idle);
    EXPECT_EQ(screen.events, (std::vector<std::string>{"buttons run", "pupil view", "buttons back",
                                                       "pupil ended", "verdict teal Задача решена!"}));
    EXPECT_EQ(board.posX, 3);
}

TEST_F(RunControllerTest, DebugRunWaitsOnEveryLineUntilTheStepIsReleased) {
    screen.editor = kTwoRight;
    // Each wait releases its own step from inside the handler, so start returns only after all
    // three lines have run.
    screen.onWait = [this] {
        notePhase();
        EXPECT_FALSE(runs.start(RunMode::Normal, random)); // no second run while one waits
        EXPECT_TRUE(runs.releaseDebugStep());
    };
    ASSERT_TRUE(runs.start(RunMode::Debug, random));
    EXPECT_EQ(screen.waits, 3); // "начало", the move, "конец": each released once
    EXPECT_EQ(seen, std::vector<RunPhase>(3, RunPhase::Debugging));
    EXPECT_EQ(runs.phase(), RunPhase::Idle);
    // The debug step is cleared again once the run is over.
    EXPECT_EQ(state.debugStep, kNoDebug);
    EXPECT_EQ(screen.events.front(), "buttons debug");
    EXPECT_EQ(board.posX, 3);
}

TEST_F(RunControllerTest, StopInTheMiddleLeavesTheRunStoppingUntilItUnwinds) {
    // Five lines: the first wait is on the opening line, the second on the first move.
    screen.editor = {"начало", "вправо 1", "вправо 1", "вправо 1", "конец"};
    screen.goal = executorAt(4, 1);
    screen.onWait = [this] {
        // The first wait is released normally. At the second, the test stops the run instead of
        // releasing it, and checks that in Stopping both a new start and a release are refused.
        if (screen.waits == 2) {
            runs.stop();
            notePhase();
            EXPECT_FALSE(runs.start(RunMode::Debug, random));
            EXPECT_FALSE(runs.releaseDebugStep());
        } else {
            runs.releaseDebugStep();
        }
    };
    ASSERT_TRUE(runs.start(RunMode::Debug, random));
    EXPECT_EQ(seen, std::vector<RunPhase>{RunPhase::Stopping});
    EXPECT_EQ(runs.phase(), RunPhase::Idle);
    // Because the stop stays in place, the goal at x 4 is never judged and no verdict entry
    // appears.
    EXPECT_EQ(board.posX, 1); // the first move waited when the stop came
    // A run stopped before its end is not judged; the buttons come back all the same.
    EXPECT_EQ(screen.events,
              (std::vector<std::string>{"buttons debug", "pupil view", "buttons back", "pupil ended"}));
}

TEST_F(RunControllerTest, AStopFromElsewhereIsSeenAsStopping) {
    screen.editor = kTwoRight;
    screen.onMessages = [this] {
        // Clearing runActive in the shared state, without calling stop, is enough for phase to
        // report Stopping. The start's own result is not checked here.
        state.runActive = false; // another window closed over the run
        notePhase();
    };
    runs.start(RunMode::Normal, random);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), RunPhase::Stopping);
    EXPECT_TRUE(runs.idle());
}

TEST_F(RunControllerTest, HintDemonstrationRefusesDebugStepsAndOtherRuns) {
    screen.editor = kTwoRight;
    // The executor cannot reach this goal, so a verdict entry would show up in events if the
    // demonstration were judged.
    screen.goal = executorAt(8, 8);
    screen.onMessages = [this] {
        notePhase();
        EXPECT_FALSE(runs.releaseDebugStep());
        EXPECT_FALSE(runs.start(RunMode::Debug, random));
        EXPECT_FALSE(runs.startHint(kTwoRight, random));
    };
    ASSERT_TRUE(runs.startHint(kTwoRight, random));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), RunPhase::HintDemo);
    // Records the debug step state after a release was refused during the demonstration.
    EXPECT_EQ(state.debugStep, kNoDebug); // the refused step did not turn the demonstration into a debug run
    EXPECT_EQ(runs.phase(), RunPhase::Idle);
    // A demonstration is never judged, and its window stays open until "Закрыть".
    EXPECT_EQ(screen.events, (std::vector<std::string>{"hint view", "buttons run", "buttons back"}));
    // The window is put back only now, after the run has already ended.
    runs.closeHint();
    EXPECT_EQ(screen.events.back(), "hint ended");
}

TEST_F(RunControllerTest, ClosingTheHintMidRunPutsTheWindowBackOnceTheRunHasUnwound) {
    // Only the first handler call closes the hint. notePhase runs after closeHint, so the first
    // phase seen is Stopping.
    screen.onMessages = [this] {
        if (seen.empty()) {
            runs.closeHint();
            EXPECT_EQ(screen.events.back(), "buttons run"); // not yet: the run still unwinds
        }
        notePhase();
    };
    runs.startHint({"начало", "вправо 1", "вправо 1", "конец"}, random);
    EXPECT_EQ(seen.front(), RunPhase::Stopping);
    // Two "buttons back" entries: one at closing and one when the run unwinds; "hint ended"
    // follows only after the unwind.
    EXPECT_EQ(screen.events, (std::vector<std::string>{"hint view", "buttons run", "buttons back",
                                                       "buttons back", "hint ended"}));
    EXPECT_TRUE(runs.idle());
}

TEST_F(RunControllerTest, AnEmptyHintStaysMarkedUntilItsWindowIsClosed) {
    // With no lines nothing runs, yet startHint succeeds and leaves the phase at HintDemo, so a
    // normal start is refused until closeHint.
    ASSERT_TRUE(runs.startHint({}, random));
    EXPECT_EQ(runs.phase(), RunPhase::HintDemo);
    EXPECT_FALSE(runs.start(RunMode::Normal, random));
    EXPECT_EQ(screen.events, (std::vector<std::string>{"hint view", "buttons run"}));
    runs.closeHint();
    EXPECT_TRUE(runs.idle());
    EXPECT_EQ(screen.events,
              (std::vector<std::string>{"hint view", "buttons run", "buttons back", "hint ended"}));
}

TEST_F(RunControllerTest, AnEmptyEditorRunsNothing) {
    // With no editor lines, start still reports true. The only entry is "stop pressed": no buttons
    // change and no verdict is shown.
    ASSERT_TRUE(runs.start(RunMode::Debug, random));
    EXPECT_EQ(screen.events, std::vector<std::string>{"stop pressed"});
    EXPECT_TRUE(runs.idle());
}

struct VerdictCase {
    const char* name;
    std::vector<std::string> program;
    // Goals are always placed in row 1, the executor's row.
    int goalX;           // 0: the task has no goal
    const char* verdict; // "" when no verdict is shown
};

class RunVerdict : public RunControllerTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(RunVerdict, FollowsHowTheRunEnded) {
    screen.editor = GetParam().program;
    if (GetParam().goalX != 0) {
        screen.goal = executorAt(GetParam().goalX, 1);
    }
    runs.start(RunMode::Normal, random);
    const std::string last = screen.events.back();
    // An empty verdict means the run must end on "pupil ended". Otherwise only a prefix is
    // compared, so the red NotReached case leaves the rest of its text open.
    if (*GetParam().verdict == '\0') {
        EXPECT_EQ(last, "pupil ended");
    } else {
        EXPECT_EQ(last.substr(0, std::string(GetParam().verdict).size()), GetParam().verdict) << last;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunVerdict,
    ::testing::Values(VerdictCase{"Solved", kTwoRight, 3, "verdict teal Задача решена!"},
                      VerdictCase{"NotReached", kTwoRight, 5, "verdict red "},
                      VerdictCase{"RunMessage",
                                  {"начало", "вверх 1", "конец"},
                                  3,
                                  "verdict red Не могу выполнить команду \"ВВЕРХ 1\"\nЗадача не решена"},
                      VerdictCase{"TranslationFailed", {"начало", "прыгнуть", "конец"}, 3, ""},
                      VerdictCase{"NoGoal", kTwoRight, 0, ""}),
    CaseName());

TEST_F(RunControllerTest, AFailedConditionIsGivenWithTheVerdict) {
    // The run ends at x 3 while the goal is x 5, so the verdict must carry the failed condition
    // after " | ".
    screen.editor = kTwoRight;
    screen.goal = executorAt(5, 1);
    runs.start(RunMode::Normal, random);
    EXPECT_NE(screen.events.back().find(" | "), std::string::npos) << screen.events.back();
}

} // namespace
} // namespace kuzbrik::testing
