// Every bundled task has a goal, and its solution (tests/solutions/T.prg) and its hint reach it on
// every variant.
#include "case_name.h"
#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "files/hint_file.h"
#include "files/paths.h"
#include "files/program_file.h"
#include "verify/check_all.h"
#include "verify/task_for_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace kuzbrik::testing {
namespace {

// Task data and solution files are both found under this source directory, so the suite reads the
// files kept with the code.
const std::string kSourceDir = KUZBRIK_SOURCE_DIR;
const std::string kDataDir = kSourceDir + "/data";

std::vector<std::string> bundledTasks() {
    return taskNames(kDataDir);
}

// sampled must be false, so no variant is skipped, and passed must equal the task's whole variant
// count. The streamed message reads firstFailure only when the EXPECT fails, which means failed is
// nonzero and a first failure exists.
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
    // A floor of ten tasks stops a wrong or empty data folder from passing the parameterised suite
    // with no cases at all.
    EXPECT_GE(bundledTasks().size(), 10u);
}

// Each bundled task with each of its two programs: the solution in tests/solutions/T.prg and the
// hint, which runs as a demonstration.
enum class Solver { Solution, Hint };

struct BundledProgram {
    std::string task;
    Solver solver;
};

std::string caseName(const BundledProgram& c) {
    return c.task + (c.solver == Solver::Hint ? " hint" : " solution");
}

// Each task gives two cases, its solution first and then its hint. caseName turns them into names
// such as "T solution" and "T hint".
std::vector<BundledProgram> bundledPrograms() {
    std::vector<BundledProgram> programs;
    for (const std::string& task : bundledTasks()) {
        programs.push_back({task, Solver::Solution});
        programs.push_back({task, Solver::Hint});
    }
    return programs;
}

class BundledTask : public ::testing::TestWithParam<BundledProgram> {
protected:
    const std::string& name() const { return GetParam().task; }
    bool isHint() const { return GetParam().solver == Solver::Hint; }

    // The program's lines; fails the test when the file is missing or unreadable.
    std::vector<std::string> programLines() const {
        if (!isHint()) {
            const LinesResult solution = readProgramFile(kSourceDir + "/tests/solutions/" + name() + ".prg");
            EXPECT_TRUE(solution.ok()) << solution.error();
            return solution.value();
        }
        // With no hint path, the result is a failure carrying "no hint file", so the next
        // expectation reports that reason.
        const std::optional<std::string> path = hintFilePath(kDataDir, name());
        EXPECT_TRUE(path && isRegularFile(*path));
        const LinesResult hint = path ? readHintFile(*path) : LinesResult::failure("no hint file");
        EXPECT_TRUE(hint.ok()) << hint.error();
        return hint.value();
    }
};

// A hint runs as a demonstration, which lists no loop values.
void expectNoLoopValuesInADemonstration(const TaskForCheck& task, const std::vector<std::string>& lines) {
    // Only variant 1 is run, on a copy of the task board. With hintDemo set, the host's loop trace
    // must stay empty.
    Board board = task.board;
    Program program;
    RunState state;
    state.hintDemo = true;
    HeadlessHost host(state, kDefaultLineLimit);
    VariantChooser first(1);
    runProgram(board, program, state, host, first, lines, RunMode::Normal);
    EXPECT_TRUE(host.loopTrace().empty()) << "a demonstration lists no loop values";
}

TEST_P(BundledTask, HasAGoalThatItsProgramReachesOnEveryVariant) {
    const TaskForCheck task = loadTaskForCheck(kDataDir, name());
    // ASSERT ends the case when loading fails, because the board and goal are not usable then.
    ASSERT_TRUE(task.ok) << task.errors.front();
    const std::vector<std::string> lines = programLines();
    ASSERT_FALSE(lines.empty());
    // isHint() also selects demonstration mode, so a hint is judged the way it will actually run.
    expectSolvesEveryVariant(task, lines, isHint());
    if (isHint()) {
        expectNoLoopValuesInADemonstration(task, lines);
    }
}

// Each BundledProgram from bundledPrograms() becomes one case of the suite.
INSTANTIATE_TEST_SUITE_P(Bundled, BundledTask, ::testing::ValuesIn(bundledPrograms()), CaseName());

} // namespace
} // namespace kuzbrik::testing
