// Every bundled hint, run as a demonstration on 1,000 variants of its task, solves the task.
#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "field/field_file.h"
#include "field/field_ops.h"
#include "files/hint_file.h"
#include "files/paths.h"
#include "goals.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kuzbrik::test {
namespace {

// `kDataDir` is the bundled data folder in the source tree.
const std::string kDataDir = std::string(KUZBRIK_SOURCE_DIR) + "/data";
// Seeds 1..`kVariants` each pick one variant of a task.
constexpr int kVariants = 1000;

// Counts the .kzb tasks and needs a hint file for each. The task count must also equal the number
// of goals in `bundledGoals`.
TEST(BundledHints, EveryTaskHasAHint) {
    int tasks = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kDataDir + "/usl")) {
        if (entry.path().extension() == ".kzb") {
            ++tasks;
            const std::string task = entry.path().stem().string();
            EXPECT_TRUE(isRegularFile(*hintFilePath(kDataDir, task))) << task;
        }
    }
    EXPECT_EQ(static_cast<size_t>(tasks), bundledGoals().size())
        << "every task has a goal to check its hint by";
}

class BundledHint : public ::testing::TestWithParam<TaskGoal> {};

TEST_P(BundledHint, SolvesEveryVariantOfItsTask) {
    const TaskGoal& goal = GetParam();
    SCOPED_TRACE(goal.task);
    const FieldFileResult field = readFieldFile(kDataDir + "/usl/" + goal.task + ".kzb", goal.task);
    ASSERT_TRUE(field.ok) << field.error;
    const LinesResult hint = readHintFile(*hintFilePath(kDataDir, goal.task));
    ASSERT_TRUE(hint.ok) << hint.error;
    ASSERT_FALSE(hint.lines.empty());

    // Each seed gets a fresh board from the task field; `startOf` picks its start, which is kept
    // as `home` for the goal check. `hintDemo` runs the hint as a demonstration.
    for (std::uint64_t seed = 1; seed <= kVariants; ++seed) {
        Board board;
        board.taskPole = field.field.cells;
        board.startCount = field.field.startCount;
        const Place home = startOf(board, seed);
        Program program;
        RunState state;
        state.hintDemo = true;
        HeadlessHost host(state, kDefaultLineLimit);
        Random random(seed);
        const RunOutcome outcome =
            runProgram(board, program, state, host, random, hint.lines, RunMode::Normal);
        // A passing run finishes with no status text, without reaching the line limit and with an
        // empty loop trace, and the goal must hold relative to `home`.
        ASSERT_EQ(outcome.end, RunEnd::Finished) << outcome.translation.diagnostic;
        ASSERT_EQ(host.statusText(), "") << "seed " << seed;
        ASSERT_FALSE(host.lineLimitReached()) << "seed " << seed;
        ASSERT_TRUE(host.loopTrace().empty()) << "a demonstration lists no loop values";
        ASSERT_EQ(failedTerm(goal, board, home), "") << "seed " << seed;
    }
}

// gtest accepts only letters, digits and underscores in parameter names, so each test is named by
// its index rather than by its task.
INSTANTIATE_TEST_SUITE_P(Bundled, BundledHint, ::testing::ValuesIn(bundledGoals()),
                         [](const auto& info) { return "task" + std::to_string(info.index); });

} // namespace
} // namespace kuzbrik::test
