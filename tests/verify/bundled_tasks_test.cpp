// Every bundled task has a goal, and its solution (tests/solutions/T.prg) and its hint reach it on
// every variant.
#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "files/hint_file.h"
#include "files/paths.h"
#include "files/program_file.h"
#include "verify/check_all.h"
#include "verify/task_for_check.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

const std::string kSourceDir = KUZBRIK_SOURCE_DIR;
const std::string kDataDir = kSourceDir + "/data";

std::vector<std::string> bundledTasks() {
    return taskNames(kDataDir);
}

void expectSolvesEveryVariant(const TaskForCheck& task, const std::vector<std::string>& lines,
                              bool hintDemo) {
    CheckOptions options;
    options.run.hintDemo = hintDemo;
    const CheckReport report = checkAllVariants(task.board, task.goal, lines, options);
    EXPECT_FALSE(report.sampled);
    EXPECT_EQ(report.failed, 0) << "variant " << variantText(report.firstFailure->variant) << ": "
                                << report.firstFailure->reason;
    EXPECT_EQ(static_cast<VariantNumber>(report.passed), report.taskVariants);
}

TEST(BundledTasks, ThereAreTasks) {
    EXPECT_GE(bundledTasks().size(), 10u);
}

class BundledTask : public ::testing::TestWithParam<std::string> {};

TEST_P(BundledTask, HasAGoalThatItsSolutionReachesOnEveryVariant) {
    const TaskForCheck task = loadTaskForCheck(kDataDir, GetParam());
    ASSERT_TRUE(task.ok) << task.errors.front();
    const LinesResult solution = readProgramFile(kSourceDir + "/tests/solutions/" + GetParam() + ".prg");
    ASSERT_TRUE(solution.ok) << solution.error;
    expectSolvesEveryVariant(task, solution.lines, false);
}

TEST_P(BundledTask, HasAHintThatReachesTheGoalOnEveryVariant) {
    const TaskForCheck task = loadTaskForCheck(kDataDir, GetParam());
    ASSERT_TRUE(task.ok) << task.errors.front();
    const std::optional<std::string> path = hintFilePath(kDataDir, GetParam());
    ASSERT_TRUE(path && isRegularFile(*path));
    const LinesResult hint = readHintFile(*path);
    ASSERT_TRUE(hint.ok) << hint.error;
    ASSERT_FALSE(hint.lines.empty());
    expectSolvesEveryVariant(task, hint.lines, true);

    Board board = task.board;
    Program program;
    RunState state;
    state.hintDemo = true;
    HeadlessHost host(state, kDefaultLineLimit);
    VariantChooser first(1);
    runProgram(board, program, state, host, first, hint.lines, RunMode::Normal);
    EXPECT_TRUE(host.loopTrace().empty()) << "a demonstration lists no loop values";
}

INSTANTIATE_TEST_SUITE_P(Bundled, BundledTask, ::testing::ValuesIn(bundledTasks()),
                         [](const auto& info) { return "task" + std::to_string(info.index); });

} // namespace
} // namespace kuzbrik::testing
