/*
 * Checks how the executor reads the field and its own expressions, on boards built by `boardFrom`
 * from eight row strings in which `A` marks the executor and digits mark cell kinds. `lookAround`
 * must find exactly one coloured cube among the four neighbouring cells. `testCondition` is
 * checked code by code against one fixed board. `testCompound` must evaluate the second condition
 * only when the first leaves the answer open. `evaluateExpression` gets a program translated from
 * text, with loop values set by hand, and must sum from left to right, returning nothing once a
 * number leaves the int range. Each `TEST_P` runs on a fresh `Harness`, whose board, program,
 * state and host a `RunContext` binds together.
 */
#include "case_name.h"
#include "exec/conditions.h"
#include "exec/expression.h"
#include "harness.h"
#include "lang/translator.h"
#include "text/lines.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// `outcome` and `colour` are what `lookAround` must return. `colour` is 0 unless exactly one cube
// is found.
struct LookCase {
    const char* name;
    Rows rows;
    LookOutcome outcome;
    int colour;
};

class LookAround : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookAround, FindsTheOneColouredCubeBesideTheExecutor) {
    const LookResult result = lookAround(boardFrom(GetParam().rows));
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_EQ(result.colour, GetParam().colour);
}

// Only the four cells next to the executor count. A 3 on the left or a 4 below is found. A 3 both
// above and below is `SeveralSeen`. In the fourth case the executor has kinds 6 and 5 on its left
// and right, and 1 and 2 only diagonally, and sees none.
INSTANTIATE_TEST_SUITE_P(Cases, LookAround,
                         ::testing::Values(LookCase{"RedOnTheLeft",
                                                    {"00000000", "00000000", "0003A000", "00000000",
                                                     "00000000", "00000000", "00000000", "00000000"},
                                                    LookOutcome::Found,
                                                    3},
                                           LookCase{"YellowBelow",
                                                    {"00000000", "00000000", "0000A000", "00004000",
                                                     "00000000", "00000000", "00000000", "00000000"},
                                                    LookOutcome::Found,
                                                    4},
                                           LookCase{"SameColourTwiceIsSeveral",
                                                    {"00000000", "00003000", "0000A000", "00003000",
                                                     "00000000", "00000000", "00000000", "00000000"},
                                                    LookOutcome::SeveralSeen,
                                                    0},
                                           LookCase{"GrayAndDiagonalOnly",
                                                    {"00000000", "00010000", "0006A500", "00020000",
                                                     "00000000", "00000000", "00000000", "00000000"},
                                                    LookOutcome::NoneSeen,
                                                    0},
                                           LookCase{"InTheCornerWithNothing", emptyRows(1, 1),
                                                    LookOutcome::NoneSeen, 0}),
                         CaseName());

// The executor in row 1 with the way right open and a red cube on its left.
const Rows kRedOnTheLeft{"003A0000", "00000000", "00000000", "00000000",
                         "00000000", "00000000", "00000000", "00000000"};

struct ConditionCase {
    int code;
    bool expected;
};

std::string caseName(const ConditionCase& c) {
    return "code " + std::to_string(c.code);
}

class TestCondition : public ::testing::TestWithParam<ConditionCase> {};

// Every code is checked against `kRedOnTheLeft`. None of them may end the run or set a status,
// since a cube stands beside the executor.
TEST_P(TestCondition, DecidesEveryCodeAgainstTheField) {
    Harness h(kRedOnTheLeft);
    h.state.runActive = true;
    RunContext run(h.board, h.program, h.state, h.host);
    EXPECT_EQ(testCondition(run, GetParam().code), GetParam().expected) << "code " << GetParam().code;
    EXPECT_TRUE(h.state.runActive);
    EXPECT_EQ(h.host.statusText(), "");
}

// Left is "можно": the red cube can be pushed into the free cells behind it.
INSTANTIATE_TEST_SUITE_P(
    Codes, TestCondition,
    ::testing::Values(ConditionCase{1, false}, ConditionCase{2, true}, ConditionCase{3, true},
                      ConditionCase{4, true}, ConditionCase{5, true}, ConditionCase{6, false},
                      ConditionCase{7, false}, ConditionCase{8, false}, ConditionCase{9, false},
                      ConditionCase{10, false}, ConditionCase{11, false}, ConditionCase{12, true},
                      ConditionCase{13, true}, ConditionCase{14, true}, ConditionCase{15, true},
                      ConditionCase{16, false}, ConditionCase{0, false}, ConditionCase{17, false}),
    CaseName());

// The 7 just right of the executor blocks only that direction; left stays open.
TEST(TestCondition, WallOnTheRightMakesOnlyRightImpossible) {
    Harness h(
        {"00A70000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000"});
    RunContext run(h.board, h.program, h.state, h.host);
    EXPECT_TRUE(testCondition(run, 7));  // "вправо нельзя"
    EXPECT_FALSE(testCondition(run, 8)); // "влево нельзя"
    EXPECT_FALSE(testCondition(run, 4));
    EXPECT_TRUE(testCondition(run, 3));
}

struct FailedLookCase {
    Rows rows;
    const char* message;
};

std::string caseName(const FailedLookCase& c) {
    return c.message;
}

class FailedLook : public ::testing::TestWithParam<FailedLookCase> {};

// Each cube condition, codes 9..16, gets a fresh harness. When the look fails, the run ends with a
// red status, yet the condition still counts as true.
TEST_P(FailedLook, EveryCubeConditionEndsTheRunAndCountsAsTrue) {
    for (int code = 9; code <= 16; ++code) {
        Harness h(GetParam().rows);
        h.state.runActive = true;
        RunContext run(h.board, h.program, h.state, h.host);
        EXPECT_TRUE(testCondition(run, code));
        EXPECT_FALSE(h.state.runActive);
        EXPECT_EQ(h.host.statusText(), GetParam().message);
        EXPECT_EQ(h.host.statusColour(), StatusColour::Red);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedLook,
                         ::testing::Values(FailedLookCase{emptyRows(4, 4),
                                                          "Не вижу цветных кубиков поблизости"},
                                           FailedLookCase{{"00000000", "00030000", "000A0000", "00030000",
                                                           "00000000", "00000000", "00000000", "00000000"},
                                                          "Рядом несколько цветных кубиков"}),
                         CaseName());

// `connective` 0 is a single condition, 1 is «и» and 2 is «или», going by the case names.
struct CompoundCase {
    const char* name;
    int cond1;
    int connective;
    int cond2;
    bool expected;
    bool lookedAround; // the cube condition ran and, with no cube nearby, ended the run
};

class TestCompound : public ::testing::TestWithParam<CompoundCase> {};

// Way up open, no coloured cube nearby: a cube condition that is evaluated fails the run.
TEST_P(TestCompound, SecondConditionOnlyWhenTheFirstDoesNotDecide) {
    Harness h(emptyRows(4, 4));
    h.state.runActive = true;
    RunContext run(h.board, h.program, h.state, h.host);
    const CompoundCase& c = GetParam();
    EXPECT_EQ(testCompound(run, c.cond1, c.connective, c.cond2), c.expected);
    EXPECT_EQ(!h.state.runActive, c.lookedAround);
    EXPECT_EQ(h.host.statusText(), c.lookedAround ? "Не вижу цветных кубиков поблизости" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, TestCompound,
                         ::testing::Values(CompoundCase{"AndStopsAtFalse", 5, 1, 12, false, false},
                                           CompoundCase{"AndGoesOnAtTrue", 1, 1, 12, true, true},
                                           CompoundCase{"AndBothDirections", 1, 1, 2, true, false},
                                           CompoundCase{"OrStopsAtTrue", 1, 2, 12, true, false},
                                           CompoundCase{"OrGoesOnAtFalse", 5, 2, 12, true, true},
                                           CompoundCase{"OrBothFalse", 5, 2, 6, false, false},
                                           CompoundCase{"SingleIgnoresTheSecond", 5, 0, 12, false, false}),
                         CaseName());

// Loops as a translation records them: k on lines 1..14, n on 2..13, an outer i on 3..7 with an inner i
// on 4..6, and a later i on 9..11. The expression stands in the move of its case's line; the other
// moves go 1.
std::string programWithLoops(int line, const std::string& expression) {
    const char* const lines[] = {
        "начало",
        "для k от 1 до 1 шаг 1 делать",
        "для n от 1 до 1 шаг 1 делать",
        "для i от 1 до 1 шаг 1 делать",
        "для i от 1 до 1 шаг 1 делать",
        "вверх @5",
        "кц",
        "кц",
        "вверх @8",
        "для i от 1 до 1 шаг 1 делать",
        "вверх @10",
        "кц",
        "вверх @12",
        "кц",
        "кц",
        "конец",
    };
    std::string text;
    for (size_t i = 0; i < std::size(lines); ++i) {
        std::string row = lines[i];
        if (const size_t mark = row.find('@'); mark != std::string::npos) {
            row = row.substr(0, mark) + (static_cast<int>(i) == line ? expression : "1");
        }
        text += row + "\n";
    }
    return text;
}

// An empty `expected` means the sum, or some partial sum, leaves the int range.
struct ExpressionCase {
    const char* text;
    int line;
    std::optional<int> expected;
};

std::string caseName(const ExpressionCase& c) {
    return std::string(c.text) + " at line " + std::to_string(c.line);
}

class EvaluateExpression : public ::testing::TestWithParam<ExpressionCase> {};

TEST_P(EvaluateExpression, AddsUpFromLeftToRight) {
    Program program;
    const Translation t =
        translateLines(program, splitLines(programWithLoops(GetParam().line, GetParam().text)), false);
    ASSERT_TRUE(t.ok) << t.diagnostic;
    for (const auto& [block, value] : {std::pair{1, 2}, {2, 5}, {3, 4}, {4, 40}, {5, 1}}) {
        program.blockTable[block].loopValue = value;
    }
    const LineRecord& record = program.lines[static_cast<size_t>(GetParam().line)];
    EXPECT_EQ(evaluateExpression(program.expressionTerms(record), program), GetParam().expected)
        << GetParam().text << " at line " << GetParam().line;
}

// `2147483647+1-5` fails even though its final value would fit, because the running sum overflows
// after the first addition. `-2147483647-1` reaches exactly the int minimum.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluateExpression,
    ::testing::Values(ExpressionCase{"-3", 5, -3}, ExpressionCase{"007", 5, 7}, ExpressionCase{"+4", 5, 4},
                      ExpressionCase{"k-n+10", 8, 7}, ExpressionCase{"10-k-n", 8, 3},
                      ExpressionCase{"i", 5, 4},  // nested loops with one name: the outer one
                      ExpressionCase{"i", 10, 1}, // a later loop of the same name
                      ExpressionCase{"k+n", 12, 7}, ExpressionCase{"2147483647", 5, 2147483647},
                      ExpressionCase{"-2147483647-1", 5, -2147483647 - 1},
                      ExpressionCase{"2147483648", 5, std::nullopt},
                      ExpressionCase{"99999999999999999999", 5, std::nullopt},
                      ExpressionCase{"2147483647+1", 5, std::nullopt},
                      ExpressionCase{"-2147483647-2", 5, std::nullopt},
                      ExpressionCase{"2147483647+1-5", 5, std::nullopt}),
    CaseName());

} // namespace
} // namespace kuzbrik::testing
