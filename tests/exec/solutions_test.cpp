/*
 * Checks that each bundled task's reference solution reaches its goal. `failedTerm` compares a
 * board with a goal's terms and returns the text of the first term that does not hold, or an empty
 * string when all hold. The parameterised test loads each task's field and its `.prg` solution,
 * runs the program once per seed from 1 to `kVariants`, and then checks four things: the run
 * finished, the host shows no status text, the line limit was not hit, and the goal is met from
 * the start chosen for that seed.
 */
#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "field/field_file.h"
#include "field/field_ops.h"
#include "goals.h"
#include "text/lines.h"
#include "text/textfile.h"

#include <gtest/gtest.h>

namespace kuzbrik::test {
namespace {

const std::string kSourceDir = KUZBRIK_SOURCE_DIR;
// One run per seed; a solution must handle every field variant these seeds produce, not only the
// first.
constexpr int kVariants = 1000;

TEST(Goals, BoardThatMissesTheGoalIsCaught) {
    const TaskGoal goal{"Дорожка", {"executor 8 1", "cell 1 1 0"}};
    Board board;
    board.posX = 8;
    board.posY = 1;
    board.pole[1][1].kind = kFree;
    // Executor at (8,1) and cell (1,1) free satisfy both terms, so nothing is reported.
    EXPECT_EQ(failedTerm(goal, board, {}), "");
    board.posY = 2;
    // Moving the executor off (8,1) makes that term fail, and its text comes back unchanged.
    EXPECT_EQ(failedTerm(goal, board, {}), "executor 8 1");
    // "home" passes when the executor stands on the place given as the third argument, here (8,2).
    EXPECT_EQ(failedTerm({"T", {"home"}}, board, {8, 2}), "");
    EXPECT_EQ(failedTerm({"T", {"row 1 0000000"}}, board, {}), "row 1 0000000");
    // A term word the checker does not know is reported as failed, never passed.
    EXPECT_NE(failedTerm({"T", {"fly 1 1"}}, board, {}), "");
}

class Solution : public ::testing::TestWithParam<TaskGoal> {};

TEST(Solutions, EveryTaskHasAGoal) {
    EXPECT_GE(bundledGoals().size(), 10u);
}

TEST_P(Solution, SolvesEveryVariantOfItsTask) {
    const TaskGoal& goal = GetParam();
    SCOPED_TRACE(goal.task);
    const FieldFileResult field = readFieldFile(kSourceDir + "/data/usl/" + goal.task + ".kzb", goal.task);
    ASSERT_TRUE(field.ok) << field.error;
    const FileResult solution = readTextFile(kSourceDir + "/tests/solutions/" + goal.task + ".prg");
    ASSERT_TRUE(solution.ok) << solution.error;
    const std::vector<std::string> lines = splitLines(solution.text);

    for (std::uint64_t seed = 1; seed <= kVariants; ++seed) {
        Board board;
        board.taskPole = field.field.cells;
        board.startCount = field.field.startCount;
        // The start for this seed is taken before the run moves the executor, so "home" terms
        // compare with it.
        const Place home = startOf(board, seed);
        Program program;
        RunState state;
        HeadlessHost host(state, kDefaultLineLimit);
        Random random(seed);
        const RunOutcome outcome = runProgram(board, program, state, host, random, lines, RunMode::Normal);
        // The translation diagnostic is printed so a solution that fails to translate shows why.
        ASSERT_EQ(outcome.end, RunEnd::Finished) << outcome.translation.diagnostic;
        ASSERT_EQ(host.statusText(), "") << "seed " << seed;
        ASSERT_FALSE(host.lineLimitReached()) << "seed " << seed;
        ASSERT_EQ(failedTerm(goal, board, home), "") << "seed " << seed;
    }
}

// Test names use the index, since gtest parameter names must be plain identifiers and the task
// names are Cyrillic.
INSTANTIATE_TEST_SUITE_P(Bundled, Solution, ::testing::ValuesIn(bundledGoals()),
                         [](const auto& info) { return "task" + std::to_string(info.index); });

} // namespace
} // namespace kuzbrik::test
