/*
 * Exercises the variant checker. prepareProgram and prepareProgramInto translate program lines.
 * runVariantBoard runs a prepared program on one numbered variant of a task board and judges the
 * final board against a goal. planVariants chooses which variant numbers to run, and
 * checkAllVariants ties these together into a CheckReport that checkSummaryText turns into one
 * sentence. Most cases use twoStartTask, whose four variants let a single program pass on some
 * variants and fail on others, so the counts in the report can be traced by hand from the program
 * lines.
 */
#include "case_name.h"
#include "verify/check_all.h"

#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "field/field_ops.h"
#include "test_board.h"
#include "verify/goal_parser.h"

#include <gtest/gtest.h>

#include <set>

namespace kuzbrik::testing {
namespace {

// An empty board with start cells a1 and c1 and a cube of green or red at d4: four variants,
// numbered colour first: 1 green from a1, 2 red from a1, 3 green from c1, 4 red from c1.
Board twoStartTask() {
    Grid cells = testing::cellsFrom(
        {"00000000", "00000000", "00000000", "00000000", "00090000", "00000000", "00000000", "A0A00000"});
    cells[4][5].colors = {0, 1, 3, 3, 1};
    return testing::taskBoard(cells);
}

Goal goalOf(const std::string& text) {
    // The goal text must parse. Otherwise value() on the empty optional throws
    // std::bad_optional_access and ends the test.
    return parseGoal(text, "usl/T.goal").goal.value();
}

std::vector<std::string> lines(std::initializer_list<const char*> text) {
    return {text.begin(), text.end()};
}

// From a1 (x = 1), seven steps right land on h1 (x = 8). From c1 (x = 3) they would need x = 10,
// so variants 3 and 4 are blocked.
const std::vector<std::string> kRightSeven = lines({"начало", "вправо 7", "конец"});
// The loop steps right while it can, so it reaches h1 from either start, whatever the cube's
// colour.
const std::vector<std::string> kRightToTheEdge =
    lines({"начало", "пока вправо можно повторять", "вправо 1", "кц", "конец"});
const std::string kBlocked = "Не могу выполнить команду \"ВПРАВО 7\"";

// A program prepared into one used before judges every variant as a freshly prepared one does,
// whatever the earlier one left in the tables: blocks, procedures or a failed translation.
TEST(CheckAll, AReusedProgramJudgesAsAFreshOne) {
    const Board task = twoStartTask();
    const Goal goal = goalOf("исполнитель h1");
    const std::vector<std::string> withBlocks =
        lines({"процедура шаг", "вверх 1", "вниз 1", "конец процедуры", "начало", "повторить 3 раз",
               "если кубик красный то", "вправо 1", "все", "кц", "исполнить шаг", "конец"});
    // The first program must translate, so that later programs are prepared over tables that
    // really hold procedures and blocks.
    ASSERT_TRUE(prepareProgram(withBlocks).ready) << prepareProgram(withBlocks).problem;
    // The order matters: each program is prepared into the same object right after one that left
    // different tables, including an untranslatable one and an empty one.
    const std::vector<std::vector<std::string>> programs = {
        withBlocks, kRightToTheEdge, lines({"начало", "прыгнуть", "конец"}), kRightSeven,
        {},         kRightToTheEdge};
    PreparedProgram reused;
    for (const std::vector<std::string>& program : programs) {
        prepareProgramInto(reused, program);
        PreparedProgram fresh = prepareProgram(program);
        EXPECT_EQ(reused.ready, fresh.ready);
        EXPECT_EQ(reused.problem, fresh.problem);
        for (VariantNumber variant = 1; variant <= 4; ++variant) {
            // All four variants are compared on the verdict, the reason and the final x position,
            // not only on whether preparation succeeded.
            const VariantOutcome again = runVariantBoard(task, goal, reused, {}, variant);
            const VariantOutcome first = runVariantBoard(task, goal, fresh, {}, variant);
            EXPECT_EQ(again.verdict.solved, first.verdict.solved) << int(variant);
            EXPECT_EQ(again.verdict.reason, first.verdict.reason) << int(variant);
            EXPECT_EQ(again.board.posX, first.board.posX) << int(variant);
        }
    }
}

// The final board of a variant: where the run left the executor, or the variant's start when the
// program does not translate.
TEST(CheckAll, TheFinalBoardOfAVariantIsWhereTheRunEnded) {
    const Board task = twoStartTask();
    const Goal goal = goalOf("исполнитель h1");
    PreparedProgram walk = prepareProgram(kRightToTheEdge);
    // Variant 3 starts on c1, and the loop walks it to h1, so the final x is 8.
    const VariantOutcome solved = runVariantBoard(task, goal, walk, {}, 3);
    EXPECT_TRUE(solved.verdict.solved);
    EXPECT_EQ(solved.board.posX, 8);
    PreparedProgram broken = prepareProgram(lines({"начало", "прыгнуть", "конец"}));
    // A program that fails to translate never moves the executor, so the board stays at variant
    // 3's start on c1 with its cube drawn green.
    const VariantOutcome unmoved = runVariantBoard(task, goal, broken, {}, 3);
    EXPECT_FALSE(unmoved.verdict.solved);
    EXPECT_EQ(unmoved.board.posX, 3) << "variant 3 starts on c1";
    EXPECT_EQ(unmoved.board.pole[4][5].kind, kGreenCube) << "the variant's cube is drawn";
}

TEST(CheckAll, CountsEveryVariantAndReportsTheFailingOnes) {
    std::vector<VariantNumber> failing;
    std::vector<long long> progress;
    CheckHooks hooks;
    // The hook is called once per failing variant in variant order, so only 3 and 4 are collected,
    // each with the blocked-command reason.
    hooks.failure = [&](const VariantFailure& failure) {
        failing.push_back(failure.variant);
        EXPECT_EQ(failure.reason, kBlocked);
    };
    // Returning true lets the check go on. The last progress call reports all 4 variants done.
    hooks.progress = [&](long long done, long long total) {
        EXPECT_EQ(total, 4);
        progress.push_back(done);
        return true;
    };
    const CheckReport report =
        checkAllVariants(twoStartTask(), goalOf("исполнитель h1"), kRightSeven, {}, hooks);
    EXPECT_EQ(variantText(report.taskVariants), "4");
    EXPECT_FALSE(report.sampled);
    EXPECT_EQ(report.planned, 4);
    EXPECT_EQ(report.passed, 2);
    EXPECT_EQ(report.failed, 2);
    EXPECT_FALSE(report.cancelled);
    EXPECT_EQ(failing, (std::vector<VariantNumber>{3, 4}));
    ASSERT_TRUE(report.firstFailure);
    // firstFailure is the lowest-numbered failing variant, 3, not the last one reported.
    EXPECT_EQ(report.firstFailure->variant, VariantNumber{3});
    EXPECT_EQ(progress.back(), 4);
    EXPECT_EQ(checkSummaryText(report), "Не решено на 2 из 4 вариантов");
}

TEST(CheckAll, ASolutionSolvesEveryVariant) {
    const CheckReport report =
        checkAllVariants(twoStartTask(), goalOf("исполнитель h1\nклетка d4: цветной кубик"), kRightToTheEdge);
    EXPECT_EQ(report.passed, 4);
    EXPECT_EQ(report.failed, 0);
    EXPECT_FALSE(report.firstFailure);
    EXPECT_EQ(checkSummaryText(report), "Решено на всех вариантах (4)");
}

struct FailureCase {
    const char* name;
    std::vector<std::string> program;
    long long lineLimit;
    std::string reason;
};

class CheckAllFailure : public ::testing::TestWithParam<FailureCase> {};

// Every variant fails the same way; the reason says how.
TEST_P(CheckAllFailure, GivesTheReasonOfTheFirstVariant) {
    CheckOptions options;
    // NeverEnds uses a limit of 100, and the reason quotes that limit back.
    options.run.lineLimit = GetParam().lineLimit;
    const CheckReport report =
        checkAllVariants(twoStartTask(), goalOf("исполнитель h1"), GetParam().program, options);
    EXPECT_EQ(report.passed, 0);
    EXPECT_EQ(report.failed, 4);
    ASSERT_TRUE(report.firstFailure);
    // When every variant fails, the first failure is variant 1.
    EXPECT_EQ(report.firstFailure->variant, VariantNumber{1});
    EXPECT_EQ(report.firstFailure->reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, CheckAllFailure,
    ::testing::Values(
        FailureCase{"GoalNotMet", lines({"начало", "конец"}), 1000, "Кузябрик должен стоять на клетке h1"},
        FailureCase{"DoesNotTranslate", lines({"начало", "прыгнуть", "конец"}), 1000,
                    "Ошибка в строке 2: Неизвестная команда"},
        FailureCase{"Empty", {}, 1000, "Программа пустая"},
        FailureCase{"NeverEnds",
                    lines({"начало", "пока вверх можно повторять", "вверх 1", "вниз 1", "кц", "конец"}), 100,
                    "Программа не закончилась за 100 шагов"},
        FailureCase{"LooksForCubesInVain", lines({"начало", "если кубик красный то", "все", "конец"}), 1000,
                    "Не вижу цветных кубиков поблизости"}),
    CaseName());

// The window replays a failing variant by its number: the run meets the same board and ends the
// same way.
TEST(CheckAll, AFailingVariantReplaysByItsNumber) {
    const Board task = twoStartTask();
    const CheckReport report = checkAllVariants(task, goalOf("исполнитель h1"), kRightSeven);
    ASSERT_TRUE(report.firstFailure);
    Board board = task;
    Program program;
    RunState state;
    HeadlessHost host(state, kDefaultLineLimit);
    // Choosing variant 3 by its number puts the executor on c1 (Place{3, 8}), and the run stops
    // with the same status text the check recorded.
    VariantChooser chooser(report.firstFailure->variant);
    const RunOutcome outcome = runProgram(board, program, state, host, chooser, kRightSeven, RunMode::Normal);
    EXPECT_EQ(outcome.start, (Place{3, 8}));
    EXPECT_EQ(host.statusText(), report.firstFailure->reason);
}

TEST(CheckAll, StopsWhenCancelled) {
    // The flag is already set before the check starts, so no variant runs at all.
    std::atomic<bool> cancel{true};
    CheckHooks byFlag;
    byFlag.cancel = &cancel;
    const CheckReport flagged =
        checkAllVariants(twoStartTask(), goalOf("исполнитель h1"), kRightSeven, {}, byFlag);
    EXPECT_TRUE(flagged.cancelled);
    EXPECT_EQ(flagged.passed + flagged.failed, 0);
    EXPECT_EQ(checkSummaryText(flagged), "Проверка остановлена");

    CheckHooks byProgress;
    // Progress returns false after the first variant, so exactly one variant is counted and the
    // rest are skipped.
    byProgress.progress = [](long long, long long) { return false; };
    const CheckReport stopped =
        checkAllVariants(twoStartTask(), goalOf("исполнитель h1"), kRightSeven, {}, byProgress);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.passed + stopped.failed, 1);
}

TEST(VariantPlan, EnumeratesUpToTheLimitAndSamplesBeyondIt) {
    const Board task = twoStartTask();
    // Four variants fit within the limit of 4, so all of them are listed in order.
    const VariantPlan all = planVariants(task, 4, 2);
    EXPECT_FALSE(all.sampled);
    EXPECT_EQ(all.numbers, (std::vector<VariantNumber>{1, 2, 3, 4}));

    // A limit of 3 is below the task's four variants, so three distinct numbers are drawn with
    // seed 7 and sorted. The same seed reproduces the same draw.
    const VariantPlan sample = planVariants(task, 3, 3, 7);
    EXPECT_TRUE(sample.sampled);
    EXPECT_EQ(variantText(sample.total), "4");
    ASSERT_EQ(sample.numbers.size(), 3u);
    EXPECT_EQ(std::set<VariantNumber>(sample.numbers.begin(), sample.numbers.end()).size(), 3u);
    EXPECT_TRUE(std::is_sorted(sample.numbers.begin(), sample.numbers.end()));
    for (const VariantNumber n : sample.numbers) {
        EXPECT_TRUE(n >= 1 && n <= 4);
    }
    EXPECT_EQ(planVariants(task, 3, 3, 7).numbers, sample.numbers) << "the same seed draws the same sample";
}

TEST(CheckAll, SaysWhenOnlyASampleWasChecked) {
    CheckOptions options;
    // A limit of 2 is below the four variants, so only a sample of two is run, and the summary
    // says so while giving the total.
    options.enumerationLimit = 2;
    options.sampleSize = 2;
    const CheckReport solved =
        checkAllVariants(twoStartTask(), goalOf("исполнитель h1"), kRightToTheEdge, options);
    EXPECT_TRUE(solved.sampled);
    EXPECT_EQ(solved.planned, 2);
    EXPECT_EQ(checkSummaryText(solved), "Решено на всех 2 проверенных вариантах (всего их 4)");
}

TEST(CheckAll, SummaryAgreesWithItsNumbers) {
    // Russian agreement: counts ending in 1, except 11, take "варианта", as with 1 and 21. 11 and
    // 10000 take "вариантов".
    CheckReport report;
    report.planned = 21;
    report.failed = 1;
    EXPECT_EQ(checkSummaryText(report), "Не решено на 1 из 21 варианта");
    report.planned = 1;
    EXPECT_EQ(checkSummaryText(report), "Не решено на 1 из 1 варианта");
    report.planned = 11;
    EXPECT_EQ(checkSummaryText(report), "Не решено на 1 из 11 вариантов");
    report.sampled = true;
    report.planned = 10000;
    report.taskVariants = 1048576;
    report.failed = 3;
    EXPECT_EQ(checkSummaryText(report), "Не решено на 3 из 10000 проверенных вариантов (всего их 1048576)");
}

} // namespace
} // namespace kuzbrik::testing
