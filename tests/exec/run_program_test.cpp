/*
 * Tests runProgram and the executor through Harness, RecordingHost and HeadlessHost. The tests
 * cover the final status and its colour, the start message, what a failed translation selects, and
 * how a fresh variant is prepared. Further tests check how a run request behaves while a run is
 * active or still unwinding, and that execution depends only on the translated line records. The
 * last tests cover the nesting limit and how the headless line limit counts steps, including in a
 * host derived from HeadlessHost.
 */
#include "case_name.h"
#include "exec/executor.h"
#include "exec/headless_host.h"
#include "exec/run_context.h"
#include "harness.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

struct StatusCase {
    const char* name;
    std::vector<std::string> program;
    bool hintDemo;
    const char* status;
    StatusColour colour;
    // An empty status means the colour is not checked, as the test below shows.
    MessageId message; // the run's outcome carries the message's identifier with its text
};

class FinalStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(FinalStatus, KeepsOnlyAMessageOfTheRunsOwn) {
    Harness h(emptyRows(1, 1));
    // The test expects hintDemo to be false after the run whether it started true or false.
    h.state.hintDemo = GetParam().hintDemo;
    const RunOutcome outcome = h.run(GetParam().program);
    EXPECT_EQ(h.host.statusText(), GetParam().status);
    EXPECT_EQ(outcome.message, GetParam().message);
    // The colour is checked only when a status is expected, since an empty status line shows no
    // colour.
    if (*GetParam().status != '\0') {
        EXPECT_EQ(h.host.statusColour(), GetParam().colour);
    }
    EXPECT_FALSE(h.state.runActive);
    EXPECT_FALSE(h.state.hintDemo);
    EXPECT_EQ(h.state.debugStep, kNoDebug);
}

// In a hint run, both a blocked move and a translation diagnostic are replaced by HintFailed with
// "Ошибка в подсказке!".
INSTANTIATE_TEST_SUITE_P(
    Cases, FinalStatus,
    ::testing::Values(
        StatusCase{
            "Success", {"начало", "вправо 2", "конец"}, false, "", StatusColour::Black, MessageId::None},
        StatusCase{"MoveFailure",
                   {"начало", "вверх 1", "конец"},
                   false,
                   "Не могу выполнить команду \"ВВЕРХ 1\"",
                   StatusColour::Red,
                   MessageId::BlockedUp},
        StatusCase{"Diagnostic",
                   {"начало", "прыгнуть", "конец"},
                   false,
                   "Неизвестная команда",
                   StatusColour::Red,
                   MessageId::UnknownCommand},
        StatusCase{
            "HintSuccess", {"начало", "вправо 2", "конец"}, true, "", StatusColour::Black, MessageId::None},
        StatusCase{"HintFailure",
                   {"начало", "вверх 1", "конец"},
                   true,
                   "Ошибка в подсказке!",
                   StatusColour::Red,
                   MessageId::HintFailed},
        StatusCase{"HintDiagnostic",
                   {"начало", "прыгнуть", "конец"},
                   true,
                   "Ошибка в подсказке!",
                   StatusColour::Red,
                   MessageId::HintFailed}),
    CaseName());

TEST(RunProgram, StartMessageIsShownInTealWhileTheProgramRuns) {
    for (RunMode mode : {RunMode::Normal, RunMode::Debug}) {
        Harness h(emptyRows(1, 1));
        // Five Step presses are more than this program waits for, so the debug run never runs out
        // of presses.
        h.host.presses.assign(5, Press::Step);
        h.run({"начало", "конец"}, mode);
        const std::string expected =
            mode == RunMode::Debug ? "teal Запущен режим отладки" : "teal Исполняю программу";
        // The test expects the start message as the second status event, at index 1.
        EXPECT_EQ(h.host.eventsOf("status").at(1), expected);
    }
}

TEST(RunProgram, FailedTranslationSelectsTheOffendingLineAndRunsNothing) {
    Harness h(emptyRows(1, 1));
    const RunOutcome outcome = h.run({"начало", "вправо 1", "вверх", "конец"});
    EXPECT_EQ(outcome.end, RunEnd::TranslationFailed);
    // The last select is index 2, the line "вверх" that has no count. posX staying 1 shows that
    // "вправо 1" never ran.
    EXPECT_EQ(h.host.eventsOf("select"), (std::vector<std::string>{"3", "0", "2"}));
    EXPECT_EQ(h.board.posX, 1);
}

TEST(RunProgram, PrepareAFreshVariantFacingUp) {
    Harness h(
        {"00000000", "00000000", "00000000", "000A0000", "00000000", "00000000", "00000000", "00000000"});
    h.board.heading = 'l';
    // Stale state on the board (a heading of 'l', a wall and an offset) must all be undone, and
    // the executor must be placed at (4,4), where the 'A' stands in the fourth row.
    h.board.pole[1][1].kind = kWall; // left over from an earlier run
    h.board.posDX = 7;
    h.run({"начало", "конец"});
    EXPECT_EQ(h.board.heading, 'u');
    EXPECT_EQ(h.board.posX, 4);
    EXPECT_EQ(h.board.posY, 4);
    EXPECT_EQ(h.board.pole[1][1].kind, kFree);
    EXPECT_EQ(h.board.posDX, 0);
    EXPECT_EQ(h.host.events.front(), "trace-clear");
}

TEST(RunProgram, EmptyProgramDoesNothing) {
    Harness h(emptyRows(1, 1));
    const RunOutcome outcome = h.run({});
    EXPECT_EQ(outcome.end, RunEnd::Empty);
    // An empty listing makes no host call at all.
    EXPECT_TRUE(h.host.events.empty());
    EXPECT_FALSE(h.state.runActive);
}

TEST(RunProgram, PressDuringARunOnlyReleasesTheNextDebugLine) {
    Harness h(emptyRows(1, 1));
    h.state.runActive = true;
    h.state.debugStep = kDebugWaiting;
    // A Debug request during an active run only turns kDebugWaiting into kDebugMayRun. The Normal
    // request below leaves debugStep unchanged, and neither request records an event.
    EXPECT_EQ(h.run({"начало", "конец"}, RunMode::Debug).end, RunEnd::AlreadyRunning);
    EXPECT_EQ(h.state.debugStep, kDebugMayRun);
    h.state.debugStep = kDebugWaiting;
    h.run({"начало", "конец"}, RunMode::Normal);
    EXPECT_EQ(h.state.debugStep, kDebugWaiting);
    EXPECT_TRUE(h.host.events.empty());
}

// "Стоп" and "Пуск" handled in one batch of messages: the stopped executor is still on the stack and
// works on the board until it has unwound, so the second run must not start.
TEST(RunProgram, NoRunStartsWhileAStoppedOneUnwinds) {
    Harness h(emptyRows(1, 1));
    // secondRun starts as Finished, so the expectation fails if the nested run is never attempted.
    RunEnd secondRun = RunEnd::Finished;
    int batches = 0;
    h.host.onMessages = [&] {
        if (++batches == 3) { // inside the run, after its first line
            pressStop(h.state);
            secondRun = h.run({"начало", "вниз 1", "конец"}).end;
        }
    };
    h.run({"начало", "вниз 1", "вниз 1", "конец"});
    EXPECT_EQ(secondRun, RunEnd::AlreadyRunning);
    // runEntryBusy must be cleared once the stopped run has returned.
    EXPECT_FALSE(h.state.runEntryBusy);
    EXPECT_EQ(h.board.posY, 1) << "neither run moved after the stop";
    // The same Harness accepts a new run after the stop.
    EXPECT_EQ(h.run({"начало", "конец"}).end, RunEnd::Finished) << "a run may start once it has unwound";
}

// The executor reads what the translator recorded of each line, never the line's words: a run after
// every line of the listing is overwritten goes exactly as before, line by line.
TEST(RunProgram, RunsFromTheLineRecordsAlone) {
    const std::vector<std::string> lines = {"процедура шаг",
                                            "вправо 1",
                                            "конец процедуры",
                                            "начало",
                                            "для i от 3 до 1 шаг -1 делать",
                                            "  если вверх можно или вниз нельзя то",
                                            "    вверх i-1",
                                            "  все",
                                            "  исполнить шаг",
                                            "  { пояснение }",
                                            "кц",
                                            "повторить 2 раз",
                                            "  вниз 1",
                                            "кц",
                                            "конец"};
    // Each array is indexed by overwritten: 0 for the plain run and 1 for the run after the
    // listing was replaced.
    std::vector<std::string> events[2];
    std::vector<std::string> traces[2];
    Place ends[2];
    for (int overwritten = 0; overwritten < 2; ++overwritten) {
        Harness h(emptyRows(1, 8));
        ASSERT_TRUE(translateLines(h.program, lines, false).ok);
        if (overwritten == 1) {
            for (std::string& text : h.program.listing) {
                // Every listing text becomes "кц" after translation, so a run that read the words
                // would behave differently.
                text = "кц";
            }
        }
        runTranslated(h.board, h.program, h.state, h.host);
        events[overwritten] = h.host.events;
        traces[overwritten] = h.host.loopTrace();
        ends[overwritten] = {h.board.posX, h.board.posY};
    }
    EXPECT_EQ(events[1], events[0]);
    EXPECT_EQ(traces[1], traces[0]);
    // The loop counts down from 3 to 1 with step -1. Each pass calls шаг once, moving one cell
    // right, so x goes from 1 to 4.
    EXPECT_EQ(traces[0], (std::vector<std::string>{"i=3", "i=2", "i=1"}));
    EXPECT_EQ(ends[1].x, ends[0].x);
    EXPECT_EQ(ends[1].y, ends[0].y);
    EXPECT_EQ(ends[0].x, 4) << "three calls of the procedure";
}

// Past the nesting limit a run that has already ended keeps its own ending: no message is added.
TEST(RunProgram, NestingLimitAfterAStopAddsNoMessage) {
    Harness h(emptyRows(1, 1));
    ASSERT_TRUE(translateLines(h.program, {"начало", "вниз 1", "конец"}, false).ok);
    h.state.runActive = false;
    RunContext run(h.board, h.program, h.state, h.host);
    // At kMaxNesting, runRange hits the nesting limit at once. The two calls differ only in
    // runActive: the message is added only while the run is active.
    run.depth = kMaxNesting;
    runRange(run, h.program.programStartLine, h.program.programEndLine);
    EXPECT_EQ(h.host.statusText(), "");
    h.state.runActive = true;
    runRange(run, h.program.programStartLine, h.program.programEndLine);
    EXPECT_EQ(h.host.statusText(), "Слишком глубокая вложенность вызовов");
}

struct LimitCase {
    const char* name;
    std::vector<std::string> program;
};

class LineLimit : public ::testing::TestWithParam<LimitCase> {};

// A HeadlessHost limit of 1000 steps must end each endless case quietly: no status text, and
// runActive cleared.
TEST_P(LineLimit, StopsEndlessProgramsWithoutAMessage) {
    Board board = boardFrom(emptyRows(1, 1));
    Program program;
    RunState state;
    HeadlessHost host(state, 1000);
    Random random(1);
    runProgram(board, program, state, host, random, GetParam().program, RunMode::Normal);
    EXPECT_TRUE(host.lineLimitReached());
    EXPECT_EQ(host.statusText(), "");
    EXPECT_FALSE(state.runActive);
}

// Each program runs past 1000 steps: an empty while body, a while body that moves back and forth,
// a repeat of two billion, and a for loop whose step of 0 never reaches its end.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineLimit,
    ::testing::Values(LimitCase{"EmptyWhileBody", {"начало", "пока вверх нельзя повторять", "кц", "конец"}},
                      LimitCase{
                          "MovesBackAndForth",
                          {"начало", "пока вверх нельзя повторять", "вправо 1", "влево 1", "кц", "конец"}},
                      LimitCase{"HugeRepeat", {"начало", "повторить 2000000000 раз", "кц", "конец"}},
                      LimitCase{"ZeroStep", {"начало", "для i от 1 до 1 шаг 0 делать", "кц", "конец"}}),
    CaseName());

TEST(HeadlessHost, LimitCountsStatementsAndPasses) {
    // Three passes and three statements in them make six steps; the whole run is seven.
    const std::vector<std::string> program{"начало", "повторить 3 раз", "вправо 1", "кц", "конец"};
    for (long long limit : {6LL, 7LL}) {
        Board board = boardFrom(emptyRows(1, 1));
        Program translated;
        RunState state;
        HeadlessHost host(state, limit);
        Random random(1);
        runProgram(board, translated, state, host, random, program, RunMode::Normal);
        EXPECT_EQ(host.lineLimitReached(), limit < 7) << limit;
        // With the full 7 steps all three moves run, taking x from 1 to 4. With 6, the limit is
        // reached before the third move, leaving x at 3.
        EXPECT_EQ(board.posX, limit < 7 ? 3 : 4) << limit;
    }
}

// A host built on HeadlessHost (as the checker's is) keeps the calls it overrides, though the executor
// calls the headless host's per-line methods directly.
class CountingTraceHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    void appendLoopTrace(const std::string& entry) override {
        // The count is taken before delegating, so the base HeadlessHost still records the trace
        // entry.
        ++entries;
        HeadlessHost::appendLoopTrace(entry);
    }
    int entries = 0;
};

TEST(HeadlessHost, DerivedHostKeepsItsOverridesAndTheLimit) {
    const std::vector<std::string> program{"начало", "для i от 1 до 3 шаг 1 делать", "вправо 1", "кц",
                                           "конец"};
    for (long long limit : {6LL, 7LL}) {
        Board board = boardFrom(emptyRows(1, 1));
        Program translated;
        RunState state;
        CountingTraceHost host(state, limit);
        Random random(1);
        runProgram(board, translated, state, host, random, program, RunMode::Normal);
        EXPECT_EQ(host.lineLimitReached(), limit < 7) << limit;
        // Even the run cut at 6 steps has appended all three trace entries. Its selected line is
        // 2, against 4 for the run that finished.
        EXPECT_EQ(host.entries, 3) << limit;
        EXPECT_EQ(host.loopTrace(), (std::vector<std::string>{"i=1", "i=2", "i=3"})) << limit;
        EXPECT_EQ(host.selectedLine(), limit < 7 ? 2 : 4) << limit;
    }
}

} // namespace
} // namespace kuzbrik::testing
