// kuzbrik-cli run, driven as a separate process, on bundled tasks and on programs written here.
#include "case_name.h"
#include "cli_process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

const std::string kSourceDir = KUZBRIK_SOURCE_DIR;

// Bundled task boards and solutions are read from the source tree.
std::string task(const std::string& name) {
    return kSourceDir + "/data/usl/" + name + ".kzb";
}

std::string solution(const std::string& name) {
    return kSourceDir + "/tests/solutions/" + name + ".prg";
}

// Takes args by value so "run" can be put in front without touching the caller's vector.
CliResult run(std::vector<std::string> args) {
    args.insert(args.begin(), "run");
    return runCli(args);
}

// A program file of the given text in a fresh temporary folder.
class CliRun : public ::testing::Test {
protected:
    // Every call rewrites program.prg in the fixture's folder and returns its path.
    std::string program(const std::string& text) { return folder_.write("program.prg", text); }

    // Makes a symbolic link from name to target in the fixture's folder; create_symlink throws if
    // the name already exists, so each name is used once per test.
    std::string linkTo(const std::string& target, const std::string& name) {
        std::filesystem::create_symlink(target, folder_.at(name));
        return folder_.at(name);
    }

private:
    TempFolder folder_;
};

struct ReportCase {
    const char* name;
    const char* task;
    int seed;
    const char* report;
};

// Needs no temporary folder: the board, seed and program are all bundled.
class BundledReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(BundledReport, PrintsTheFinalStateOfTheRun) {
    const ReportCase& c = GetParam();
    const CliResult result =
        run({"--board", task(c.task), "--seed", std::to_string(c.seed), solution(c.task)});
    // The report is the whole stdout: status (empty when the run ends normally), line, executor,
    // trace and eight rows of eight digits.
    EXPECT_EQ(result.out, c.report);
    EXPECT_EQ(result.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Tasks, BundledReport,
                         ::testing::Values(ReportCase{"Path", "Дорожка", 1,
                                                      "status:\n"
                                                      "line: 8\n"
                                                      "executor: 8 1 u\n"
                                                      "trace:\n"
                                                      "00000700\n"
                                                      "07770700\n"
                                                      "07000700\n"
                                                      "07070000\n"
                                                      "07077770\n"
                                                      "07000007\n"
                                                      "07777070\n"
                                                      "00000070\n"},
                                           ReportCase{"Snail", "Улитка", 3,
                                                      "status:\n"
                                                      "line: 10\n"
                                                      "executor: 4 5 r\n"
                                                      "trace: k=7 k=3\n"
                                                      "00000000\n"
                                                      "77777770\n"
                                                      "00000070\n"
                                                      "07777070\n"
                                                      "07007070\n"
                                                      "07000070\n"
                                                      "07777770\n"
                                                      "00000000\n"},
                                           ReportCase{"ColoursBlueVariant", "Цвета", 5,
                                                      "status:\n"
                                                      "line: 20\n"
                                                      "executor: 7 4 r\n"
                                                      "trace:\n"
                                                      "70000007\n"
                                                      "00000000\n"
                                                      "00000000\n"
                                                      "00000002\n"
                                                      "00000000\n"
                                                      "00000000\n"
                                                      "00000000\n"
                                                      "70000007\n"}),
                         CaseName());

TEST_F(CliRun, BlockedMoveReportsItsMessageAndExits1) {
    const CliResult result =
        run({"--board", task("Дорожка"), "--seed", "1", program("начало\nвправо 9\nконец\n")});
    // The blocked command is quoted in upper case; the eight rows equal those of the Дорожка
    // solution's report for seed 1.
    EXPECT_EQ(result.out, "status: Не могу выполнить команду \"ВПРАВО 9\"\n"
                          "line: 2\n"
                          "executor: 6 8 r\n"
                          "trace:\n"
                          "00000700\n"
                          "07770700\n"
                          "07000700\n"
                          "07070000\n"
                          "07077770\n"
                          "07000007\n"
                          "07777070\n"
                          "00000070\n");
    // A run stopped by a command that cannot be done exits 1, as a faulty program does.
    EXPECT_EQ(result.exitCode, 1);
}

TEST_F(CliRun, FaultyProgramReportsTheDiagnosticAndItsLine) {
    const CliResult result =
        run({"--board", task("Дорожка"), "--seed", "1", program("начало\r\nпрыгнуть\r\nконец\r\n")});
    // Only the status and line are compared, the text before "executor".
    EXPECT_EQ(result.out.substr(0, result.out.find("executor")), "status: Неизвестная команда\nline: 2\n");
    EXPECT_EQ(result.exitCode, 1);
}

// The "пока" and 16 passes of three steps each make 49 steps, the 17th pass the 50th; its "вверх 1"
// would be the 51st and is stopped.
TEST_F(CliRun, LineLimitStopsAnEndlessProgramAndExits3) {
    const CliResult result =
        run({"--board", task("Дорожка"), "--seed", "1", "--max-lines", "50",
             program("начало\nпока вверх можно повторять\nвверх 1\nвниз 1\nкц\nконец\n")});
    EXPECT_EQ(result.out.substr(0, result.out.find("trace")), "status:\nline: 3\nexecutor: 1 8 d\n");
    EXPECT_EQ(result.exitCode, 3);
}

// The trace line of a long loop holds its last 1000 entries after the count of the earlier ones; a
// loop of exactly 1000 passes leaves none out.
TEST_F(CliRun, LongLoopPrintsTheLastTraceEntriesAndHowManyWereLeftOut) {
    struct TraceCase {
        int passes;
        std::string prefix;
        int firstKept;
    };
    for (const TraceCase& c :
         {TraceCase{1000, "trace:", 1}, TraceCase{2500, "trace: (1500 earlier)", 1501}}) {
        const CliResult result = run(
            {"--board", task("Дорожка"), "--seed", "1",
             program("начало\nдля i от 1 до " + std::to_string(c.passes) + " шаг 1 делать\nкц\nконец\n")});
        ASSERT_EQ(result.exitCode, 0) << c.passes;
        std::string expected = c.prefix;
        for (int i = c.firstKept; i <= c.passes; ++i) {
            expected += " i=" + std::to_string(i);
        }
        const std::size_t start = result.out.find("trace:");
        ASSERT_NE(start, std::string::npos) << c.passes;
        // Compares from "trace:" up to the end of that line, so the rows after it don't matter.
        EXPECT_EQ(result.out.substr(start, result.out.find('\n', start) - start), expected) << c.passes;
    }
}

TEST_F(CliRun, EmptyProgramExits4) {
    // No --seed is given; an empty program still exits 4 with "empty".
    const CliResult result = run({"--board", task("Дорожка"), program("")});
    EXPECT_EQ(result.out, "empty\n");
    EXPECT_EQ(result.exitCode, 4);
}

TEST_F(CliRun, UnusableArgumentsExit2) {
    const std::string good = program("начало\nконец\n");
    const std::string board = task("Дорожка");
    // Cases: no board, no program, a negative seed, a non-number line limit, a missing board, a
    // missing program and an unknown option.
    const std::vector<std::string> cases[] = {
        {good},
        {"--board", board},
        {"--board", board, "--seed", "-1", good},
        {"--board", board, "--max-lines", "x", good},
        {"--board", "/nonexistent/T.kzb", good},
        {"--board", board, "/nonexistent/P.prg"},
        {"--board", board, "--fast", good},
    };
    for (const auto& arguments : cases) {
        const CliResult result = run(arguments);
        // Each refusal exits 2 and writes nothing to stdout; stderr is shown only when a check
        // fails.
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_EQ(result.out, "") << result.err;
    }
}

// A link to a device is refused at once instead of being read for ever.
TEST_F(CliRun, DeviceInPlaceOfAFileIsRefused) {
    const std::string good = program("начало\nконец\n");
    // The link stands once as the board and once as the program, each time with the other argument
    // valid.
    const std::vector<std::string> cases[] = {
        {"--board", linkTo("/dev/zero", "x.kzb"), good},
        {"--board", task("Дорожка"), linkTo("/dev/zero", "p.prg")},
    };
    for (const auto& arguments : cases) {
        const CliResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_EQ(result.out, "") << result.err;
    }
}

} // namespace
} // namespace kuzbrik::testing
