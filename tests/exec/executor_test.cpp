/*
 * Drives the executor through the test Harness with small programs in the pupil language and
 * checks what the host recorded: waits and line selections in a debug run, for-loop trace lines
 * and final loop values, which branch of an if or a choice runs, where the executor ends on the
 * board, and the red status of runs that end early. Three parameterized suites take their cases
 * from tables of structs named through CaseName; the other tests stand alone. Each test builds a
 * fresh Harness from board rows and may set host presses, limits or hooks before run. It then
 * reads host events, status text, board position and run state.
 */
#include "case_name.h"
#include "exec/executor.h"
#include "exec/expression.h"
#include "harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kuzbrik::testing {
namespace {

using Lines = std::vector<std::string>;

// Expected waits are written as numbers({0, 1, 4}) and compared with the strings eventsOf returns,
// so the ints are turned into their decimal text here.
std::vector<std::string> numbers(std::initializer_list<int> values) {
    std::vector<std::string> texts;
    for (int value : values) {
        texts.push_back(std::to_string(value));
    }
    return texts;
}

// For every wait, the line the program view had selected last.
std::vector<std::string> linesSelectedWhileWaiting(const std::vector<std::string>& events) {
    std::vector<std::string> selected;
    // Stays "none" until the first select; a wait that comes before any select then shows as
    // "none" and fails the comparison with the expected waits.
    std::string last = "none";
    for (const std::string& event : events) {
        // rfind with position 0 only looks for a match that starts at index 0, so this is a
        // starts-with test on the event text.
        if (event.rfind("select ", 0) == 0) {
            // 7 is the length of "select ", so an event "select 3" records "3".
            last = event.substr(7);
        } else if (event.rfind("wait ", 0) == 0) {
            selected.push_back(last);
        }
    }
    return selected;
}

// One debug scenario: the board rows, the program with lines indexed from 0, and the 0-based line
// indices the run must wait on, in order.
struct DebugCase {
    const char* name;
    Rows rows;
    Lines program;
    std::vector<std::string> waits; // the lines waited on, one press each
};

class DebugPresses : public ::testing::TestWithParam<DebugCase> {};

TEST_P(DebugPresses, EachPressLetsOneWaitingLineRun) {
    Harness h(GetParam().rows);
    // Exactly one Step press per expected wait. If the executor waited once more, the host would
    // run out of presses, which the ranOutOfPresses check catches.
    h.host.presses.assign(GetParam().waits.size(), Press::Step);
    const RunOutcome outcome = h.run(GetParam().program, RunMode::Debug);
    ASSERT_EQ(outcome.end, RunEnd::Finished) << outcome.translation.diagnostic;
    EXPECT_EQ(h.host.eventsOf("wait"), GetParam().waits);
    EXPECT_FALSE(h.host.ranOutOfPresses);
    // "Отладка завершена." must be posted exactly once, at the end of a debug run that ran to its
    // end.
    EXPECT_EQ(h.host.eventsOf("message"), std::vector<std::string>{"Отладка завершена."});
    // Each wait must come after a select of the same line, so the lines selected at the waits
    // equal the waited lines.
    EXPECT_EQ(linesSelectedWhileWaiting(h.host.events), GetParam().waits)
        << "while the run waits, the program view shows the line that is about to run";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DebugPresses,
    ::testing::Values(
        DebugCase{"RepeatWithOneBodyLine",
                  emptyRows(1, 1),
                  {"начало", "повторить 2 раз", "вправо 1", "кц", "вниз 1", "конец"},
                  numbers({0, 1, 2, 3, 1, 2, 3, 4, 5})},
        DebugCase{"WhileFalseAtOnce",
                  emptyRows(1, 1),
                  {"начало", "пока вверх можно повторять", "вправо 1", "кц", "вниз 1", "конец"},
                  numbers({0, 1, 4, 5})},
        DebugCase{"ProcedureCall",
                  emptyRows(1, 1),
                  {"процедура P", "вправо 1", "конец процедуры", "начало", "исполнить P", "вниз 1", "конец"},
                  numbers({3, 4, 0, 1, 2, 5, 6})},
        DebugCase{"EmptyAndCommentLinesAreNotWaitedOn",
                  emptyRows(1, 1),
                  {"начало", "", "{ комментарий }", "вправо 1", "конец"},
                  numbers({0, 3, 4})},
        DebugCase{"ThenPartEndsAtElse",
                  emptyRows(1, 1),
                  {"начало", "если вверх нельзя то", "вправо 1", "иначе", "влево 1", "все", "конец"},
                  numbers({0, 1, 2, 3, 6})},
        DebugCase{"ElsePartStartsAtElse",
                  emptyRows(1, 2),
                  {"начало", "если вверх нельзя то", "вправо 1", "иначе", "вниз 1", "все", "конец"},
                  numbers({0, 1, 3, 4, 5, 6})},
        DebugCase{"ForLoopWaitsOnItsHeaderFromTheSecondPass",
                  emptyRows(1, 1),
                  {"начало", "для i от 1 до 2 шаг 1 делать", "вправо i", "кц", "конец"},
                  numbers({0, 1, 2, 3, 1, 2, 3, 4})},
        DebugCase{"ChoiceWaitsOnTheBranchLine",
                  emptyRows(1, 1),
                  {"начало", "выбор направления", "когда вверх можно:", "вверх 1",
                   "когда вправо можно:", "вправо 1", "все", "конец"},
                  numbers({0, 1, 4, 5, 6, 7})}),
    CaseName());

// The same program and the same ten spare presses run in both modes, so the only difference
// between the runs is the mode. Only the Debug run may post the finished message.
TEST(DebugRun, FinishedMessageOnlyInADebugRun) {
    for (RunMode mode : {RunMode::Normal, RunMode::Debug}) {
        Harness h(emptyRows(1, 1));
        // Presses are given in Normal mode too, so a missing message there cannot come from a lack
        // of presses.
        h.host.presses.assign(10, Press::Step);
        h.run({"процедура P", "вправо 1", "конец процедуры", "начало", "исполнить P", "конец"}, mode);
        const std::vector<std::string> expected = mode == RunMode::Debug
                                                      ? std::vector<std::string>{"Отладка завершена."}
                                                      : std::vector<std::string>{};
        EXPECT_EQ(h.host.eventsOf("message"), expected) << "\"конец процедуры\" never qualifies";
    }
}

TEST(DebugRun, StopWhileWaitingSelectsTheLineAndDoesNotRunIt) {
    Harness h(emptyRows(1, 1));
    h.host.presses = {Press::Step, Press::Stop};
    const RunOutcome outcome = h.run({"начало", "вправо 3", "конец"}, RunMode::Debug);
    ASSERT_EQ(outcome.end, RunEnd::Finished);
    EXPECT_EQ(h.host.eventsOf("wait"), numbers({0, 1}));
    EXPECT_EQ(h.host.eventsOf("select").back(), "1");
    EXPECT_EQ(h.board.posX, 1);
    EXPECT_TRUE(h.host.eventsOf("frame").empty());
    EXPECT_EQ(h.host.statusText(), "");
    EXPECT_TRUE(h.host.eventsOf("message").empty());
    EXPECT_EQ(h.state.debugStep, kNoDebug);
}

// One for header placed at line index 1, the loop trace it must write, and the value its variable
// holds after the loop.
struct ForCase {
    const char* header;
    std::vector<std::string> trace;
    int finalValue;
};

// Names each generated test after the header line it runs.
std::string caseName(const ForCase& c) {
    return c.header;
}

class ForLoop : public ::testing::TestWithParam<ForCase> {};

TEST_P(ForLoop, WritesOnePassPerTraceLine) {
    Harness h(emptyRows(1, 1));
    const RunOutcome outcome = h.run({"начало", GetParam().header, "кц", "конец"});
    ASSERT_EQ(outcome.end, RunEnd::Finished) << outcome.translation.diagnostic;
    EXPECT_EQ(h.host.loopTrace(), GetParam().trace);
    // The loop's block is read at index 1, the line the header sits on.
    EXPECT_EQ(h.program.blockTable[1].loopValue, GetParam().finalValue);
    // One trace-select per pass, the same count as the trace lines.
    EXPECT_EQ(h.host.eventsOf("trace-select").size(), GetParam().trace.size());
}

// From 1 to 3 step 1 gives 1,2,3 and stops at 4, the first value past 3. Going down 3,2,1 stops at
// 0. A step pointing away from the limit runs no pass and leaves the start value (1, 3). 0 to 10
// step 4 gives 0,4,8 and ends at 12. 2 to 2 step 5 runs once and ends at 7. The last case ends at
// -2147483645, which still fits in an int.
INSTANTIATE_TEST_SUITE_P(Steps, ForLoop,
                         ::testing::Values(ForCase{"для i от 1 до 3 шаг 1 делать", {"i=1", "i=2", "i=3"}, 4},
                                           ForCase{"для i от 3 до 1 шаг -1 делать", {"i=3", "i=2", "i=1"}, 0},
                                           ForCase{"для i от 1 до 3 шаг -1 делать", {}, 1},
                                           ForCase{"для i от 3 до 1 шаг 1 делать", {}, 3},
                                           ForCase{
                                               "для i от 0 до 10 шаг 4 делать", {"i=0", "i=4", "i=8"}, 12},
                                           ForCase{"для i от 2 до 2 шаг 5 делать", {"i=2"}, 7},
                                           ForCase{"для проходы от -2147483647 до -2147483646 шаг 1 делать",
                                                   {"проходы=-2147483647", "проходы=-2147483646"},
                                                   -2147483645}),
                         CaseName());

// Step 0 never reaches the limit, and it runs even though the start 5 is above the limit 1. The
// stepLimit of 20 ends the run after 20 passes, all with i=5, and that end leaves no status text.
TEST(ForLoop, ZeroStepRunsUntilStopped) {
    Harness h(emptyRows(1, 1));
    h.host.stepLimit = 20;
    h.run({"начало", "для i от 5 до 1 шаг 0 делать", "кц", "конец"});
    EXPECT_EQ(h.host.loopTrace().size(), 20u);
    EXPECT_EQ(h.host.loopTrace().back(), "i=5");
    EXPECT_EQ(h.host.statusText(), "");
}

// One statement with millions of terms used to keep the window from its events until it was done;
// now the window gets its turn while the terms are added up, so "Стоп" works inside it too.
TEST(ForLoop, AVeryLongExpressionLetsTheWindowHandleEvents) {
    // How often the window gets its turn while line 2 runs.
    const auto turnsAtLine2 = [](const std::string& count) {
        // Each call builds its own Harness, so the two counts come from separate runs.
        Harness h(emptyRows(1, 1));
        // Each time the host handles window messages, this hook records a "messages" event among
        // the selects.
        h.host.onMessages = [&h] { h.host.events.push_back("messages"); };
        h.run({"начало", "для i от 1 до 1 шаг 1 делать", "вправо " + count, "кц", "конец"});
        EXPECT_EQ(h.host.statusText(), "");
        const auto statement = std::find(h.host.events.begin(), h.host.events.end(), "select 2");
        // Starts after the statement's own select, so that select does not end the range at once.
        const auto next = std::find_if(statement + 1, h.host.events.end(), [](const std::string& event) {
            return event.rfind("select", 0) == 0;
        });
        return std::count(statement, next, "messages");
    };
    // Each "+i-i" adds and removes the loop value 1, so the move is "вправо 0" however long the
    // expression gets. There are 2 * kTermsPerCheckPoint terms after the leading 0.
    std::string longCount = "0";
    for (std::size_t i = 0; i < kTermsPerCheckPoint; ++i) {
        longCount += "+i-i";
    }
    // The long expression must give exactly two more turns than the short one. The rest of the run
    // is the same in both, so those two turns come from the terms being added up.
    EXPECT_EQ(turnsAtLine2(longCount), turnsAtLine2("0+i-i") + 2) << "two million terms, two more turns";
}

// The inner header is read again on every outer pass. For n=2 it runs i=1 and stops at 3, past 2.
// For n=3 it runs i=1 and stops at 4. So each inner loop makes one pass.
TEST(ForLoop, LimitAndStepFollowTheOuterLoop) {
    Harness h(emptyRows(1, 1));
    h.run({"начало", "для n от 1 до 3 шаг 1 делать", "для i от 1 до n шаг n делать", "кц", "кц", "конец"});
    EXPECT_EQ(h.host.loopTrace(), (std::vector<std::string>{"n=1", "i=1", "n=2", "i=1", "n=3", "i=1"}));
}

// In a hint demonstration the loop writes no trace, yet trace-select is still called once per
// pass, each time with -1.
TEST(ForLoop, NoTraceInAHintDemonstration) {
    Harness h(emptyRows(1, 1));
    h.state.hintDemo = true;
    h.run({"начало", "для i от 1 до 3 шаг 1 делать", "кц", "конец"});
    EXPECT_TRUE(h.host.loopTrace().empty());
    EXPECT_EQ(h.host.eventsOf("trace-select"), (std::vector<std::string>{"-1", "-1", "-1"}));
}

// The loop's value lives in its block: the inner call restarts it and leaves it at 4, so the outer
// pass that made the call is the last.
TEST(ForLoop, ValueIsSharedBySelfCalls) {
    // Each nested call runs i=1 and moves right while it can. The innermost call finds no room and
    // runs i=1,2,3, leaving 4 in the shared block, so every caller's loop then ends. That gives
    // the trace 1,1,1,2,3, and the two passes that still moved leave the executor at x 8.
    Harness h(emptyRows(6, 1));
    const RunOutcome outcome =
        h.run({"процедура P", "для i от 1 до 3 шаг 1 делать", "если вправо можно то", "вправо 1",
               "исполнить P", "все", "кц", "конец процедуры", "начало", "исполнить P", "конец"});
    ASSERT_EQ(outcome.end, RunEnd::Finished) << outcome.translation.diagnostic;
    EXPECT_EQ(h.host.loopTrace(), (std::vector<std::string>{"i=1", "i=1", "i=1", "i=2", "i=3"}));
    EXPECT_EQ(h.board.posX, 8);
    EXPECT_EQ(h.host.statusText(), "");
}

// For both a count of 0 and a count of -1 the body never moves right (x stays 1). The line after
// кц still runs, taking y from 1 to 2.
TEST(Repeat, ZeroOrNegativeCountSkipsTheBody) {
    for (const char* header : {"повторить 0 раз", "повторить -1 раз"}) {
        Harness h(emptyRows(1, 1));
        h.run({"начало", header, "вправо 1", "кц", "вниз 1", "конец"});
        EXPECT_EQ(h.board.posX, 1) << header;
        EXPECT_EQ(h.board.posY, 2) << header;
    }
}

// Both up and down are possible from (4,4). Only the first branch runs, so y goes to 3 and "вниз
// 1" is never reached.
TEST(Choice, RunsOnlyTheFirstBranchThatHolds) {
    Harness h(emptyRows(4, 4));
    h.run({"начало", "выбор направления", "когда вверх можно:", "вверх 1", "когда вниз можно:", "вниз 1",
           "все", "конец"});
    EXPECT_EQ(h.board.posY, 3);
}

// Neither колор branch holds on this field, so only the иначе line runs. It moves the executor one
// cell right to x 6, and the run ends without a status.
TEST(Choice, ElseRunsWhenNoBranchHolds) {
    Harness h(
        {"00000000", "00000000", "0002A000", "00000000", "00000000", "00000000", "00000000", "00000000"});
    h.run({"начало", "выбор цвета", "когда кубик красный:", "вверх 1", "когда кубик зеленый:", "вниз 1",
           "иначе", "вправо 1", "все", "конец"});
    EXPECT_EQ(h.board.posX, 6);
    EXPECT_EQ(h.board.posY, 3);
    EXPECT_EQ(h.host.statusText(), "");
}

TEST(Choice, BranchOfAFailedLookIsEnteredAndLeftAtOnce) {
    Harness h(emptyRows(4, 4));
    h.run({"начало", "выбор цвета", "когда кубик красный:", "вверх 1", "когда кубик синий:", "вниз 1",
           "иначе", "вправо 1", "все", "конец"});
    EXPECT_EQ(h.host.statusText(), "Не вижу цветных кубиков поблизости");
    EXPECT_EQ(h.host.statusColour(), StatusColour::Red);
    EXPECT_EQ(h.host.eventsOf("select").back(), "2") << "the branch's own line is selected last";
    EXPECT_EQ(h.board.posX, 4);
    EXPECT_EQ(h.board.posY, 4);
}

// The first pass moves from x 1 to 6. The second moves as far as it can, to 8, then fails. This
// ends the loop, the procedure and the program together, so "вниз 1" after the call never runs and
// y stays 1. The status quotes the command in capitals.
TEST(Run, BlockedMoveInALoopInAProcedureEndsTheWholeRun) {
    Harness h(emptyRows(1, 1));
    h.run({"процедура P", "повторить 3 раз", "вправо 5", "кц", "конец процедуры", "начало", "исполнить P",
           "вниз 1", "конец"});
    EXPECT_EQ(h.board.posX, 8);
    EXPECT_EQ(h.board.posY, 1);
    EXPECT_EQ(h.host.statusText(), "Не могу выполнить команду \"ВПРАВО 5\"");
    EXPECT_EQ(h.host.eventsOf("select").back(), "2");
}

// The while loop moves right until it no longer can, leaving the executor at x 7 with a green cube
// at pole[8][1]. The if is then judged on that field and moves the executor down to y 2.
TEST(Run, ConditionOfAnIfIsTestedAgainstTheFieldAsItIsNow) {
    Harness h(
        {"A0100000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000"});
    h.run({"начало", "пока вправо можно повторять", "вправо 1", "кц", "если кубик зеленый то", "вниз 1",
           "все", "конец"});
    EXPECT_EQ(h.board.posX, 7);
    EXPECT_EQ(h.board.posY, 2);
    EXPECT_EQ(h.board.pole[8][1].kind, kGreenCube);
}

// A program that translates but ends its run early, and the status text it must show.
struct OrderlyEndCase {
    const char* name;
    Lines program;
    const char* message;
};

class OrderlyEnd : public ::testing::TestWithParam<OrderlyEndCase> {};

// Each case ends as Finished, since it translated, yet shows a red status. The executor never
// moves from x 1, and runActive is false afterwards.
TEST_P(OrderlyEnd, EndsTheRunLikeAFailure) {
    Harness h(emptyRows(1, 1));
    const RunOutcome outcome = h.run(GetParam().program);
    ASSERT_EQ(outcome.end, RunEnd::Finished) << outcome.translation.diagnostic;
    EXPECT_EQ(h.host.statusText(), GetParam().message);
    EXPECT_EQ(h.host.statusColour(), StatusColour::Red);
    EXPECT_EQ(h.board.posX, 1);
    EXPECT_FALSE(h.state.runActive);
}

// The literal and the sum go past the int range. The repeat count is 2^32. The for case's single
// pass would take i past 2147483647. Direct or nested self-calls have no way out, whether the call
// sits plain or inside repeat, if, for or a choice, so they hit the call-nesting limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderlyEnd,
    ::testing::Values(
        OrderlyEndCase{"HugeLiteral", {"начало", "вправо 99999999999", "конец"}, "Слишком большое число"},
        OrderlyEndCase{"SumOverflows", {"начало", "вправо 2147483647+1", "конец"}, "Слишком большое число"},
        OrderlyEndCase{"RepeatCountOverflows",
                       {"начало", "повторить 4294967296 раз", "кц", "конец"},
                       "Слишком большое число"},
        OrderlyEndCase{"LoopStepOverflows",
                       {"начало", "для i от 2147483647 до 2147483647 шаг 1 делать", "кц", "конец"},
                       "Слишком большое число"},
        OrderlyEndCase{"EndlessSelfCall",
                       {"процедура P", "исполнить P", "конец процедуры", "начало", "исполнить P", "конец"},
                       "Слишком глубокая вложенность вызовов"},
        OrderlyEndCase{"SelfCallInsideBlocks",
                       {"процедура P", "повторить 1 раз", "если вверх нельзя то", "исполнить P", "все", "кц",
                        "конец процедуры", "начало", "исполнить P", "конец"},
                       "Слишком глубокая вложенность вызовов"},
        OrderlyEndCase{"SelfCallInsideAForLoop",
                       {"процедура P", "для i от 1 до 1 шаг 1 делать", "исполнить P", "кц", "конец процедуры",
                        "начало", "исполнить P", "конец"},
                       "Слишком глубокая вложенность вызовов"},
        OrderlyEndCase{"SelfCallInsideAChoice",
                       {"процедура P", "выбор направления", "когда вниз можно:", "исполнить P", "все",
                        "конец процедуры", "начало", "исполнить P", "конец"},
                       "Слишком глубокая вложенность вызовов"}),
    CaseName());

// Each call moves one cell right and calls again only while it can, so from x 1 the nesting stops
// at x 8. That is shallow enough to end with no status.
TEST(Run, NestingLimitLeavesShallowRecursionAlone) {
    Harness h(emptyRows(1, 1));
    h.run({"процедура P", "если вправо можно то", "вправо 1", "исполнить P", "все", "конец процедуры",
           "начало", "исполнить P", "конец"});
    EXPECT_EQ(h.board.posX, 8);
    EXPECT_EQ(h.host.statusText(), "");
}

} // namespace
} // namespace kuzbrik::testing
