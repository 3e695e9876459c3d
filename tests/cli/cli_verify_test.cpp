// kuzbrik-cli verify, grade and run --variant, driven as a separate process.
#include "cli_process.h"
#include "dead_process.h"
#include "path_task.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace kuzbrik::testing {
namespace {

// `KUZBRIK_SOURCE_DIR` is a macro given at build time. `kDataDir` is the bundled data folder used
// by the `CliVerifyBundled` tests, not the temporary folder the fixture fills.
const std::string kSourceDir = KUZBRIK_SOURCE_DIR;
const std::string kDataDir = kSourceDir + "/data";

// An empty board with start cells a1 and c1 and a cube of green or red at d4 (four variants), with
// the goal "исполнитель h1"; and a class folder.
class CliVerify : public ::testing::Test {
protected:
    // Each test starts with one task, `Путь`, whose field and goal lie in `data/usl` of a fresh
    // temporary folder. Tests that change or delete the goal do so after this runs.
    void SetUp() override {
        const std::string field = pathTaskField();
        folder_.write("data/usl/Путь.kzb", field);
        folder_.write("data/usl/Путь.goal", kPathTaskGoal);
    }

    std::string data() const { return folder_.at("data"); }
    // Every program lands in the `class` folder, so every program a test writes is also graded
    // when that folder is passed to `grade`. That is why b.prg counts in the two-program summary
    // of `GradeTakesOneFileAndWritesToADevice`.
    std::string program(const std::string& name, const std::string& text) const {
        return folder_.write("class/" + name, text);
    }

    TempFolder folder_;
};

// From the start used by variants 3 and 4 the executor reaches h1 before seven moves are done: the
// run of variant 3 below ends at executor `8 8`. Those two fail and are printed one line each; any
// failure makes the exit code 1.
TEST_F(CliVerify, PrintsEveryFailingVariantAndTheCounts) {
    const CliResult result =
        runCli({"verify", "--data", data(), "--task", "Путь", program("p.prg", "начало\nвправо 7\nконец\n")});
    EXPECT_EQ(result.out, "variant 3: Не могу выполнить команду \"ВПРАВО 7\"\n"
                          "variant 4: Не могу выполнить команду \"ВПРАВО 7\"\n"
                          "2 passed, 2 failed\n");
    EXPECT_EQ(result.exitCode, 1);
}

// Moving right until blocked reaches h1 from every start. The task is named in lower case here and
// still resolves to `Путь`.
TEST_F(CliVerify, ASolutionPassesEveryVariant) {
    const CliResult result =
        runCli({"verify", "--data", data(), "--task", "путь",
                program("p.prg", "начало\nпока вправо можно повторять\nвправо 1\nкц\nконец\n")});
    EXPECT_EQ(result.out, "4 passed, 0 failed\n");
    EXPECT_EQ(result.exitCode, 0);
}

// A program that does not translate gets one diagnostic line, not one per variant, yet all four
// variants count as failed. An empty file is reported as `empty` with exit code 4, apart from the
// failure code 1.
TEST_F(CliVerify, AProgramThatDoesNotTranslateFailsEveryVariantOnce) {
    const CliResult result =
        runCli({"verify", "--data", data(), "--task", "Путь", program("p.prg", "начало\nпрыгнуть\nконец\n")});
    EXPECT_EQ(result.out, "Ошибка в строке 2: Неизвестная команда\n0 passed, 4 failed\n");
    EXPECT_EQ(result.exitCode, 1);
    const CliResult empty = runCli({"verify", "--data", data(), "--task", "Путь", program("e.prg", "")});
    EXPECT_EQ(empty.out, "empty\n");
    EXPECT_EQ(empty.exitCode, 4);
}

// The number verify prints replays the same variant in run.
TEST_F(CliVerify, RunReplaysAVariantByItsNumber) {
    const std::string prg = program("p.prg", "начало\nвправо 7\nконец\n");
    // Only the part before `trace:` is compared: status, line and executor of the failed variant
    // 3.
    const CliResult third = runCli({"run", "--board", data() + "/usl/Путь.kzb", "--variant", "3", prg});
    EXPECT_EQ(third.out.substr(0, third.out.find("trace:")),
              "status: Не могу выполнить команду \"ВПРАВО 7\"\nline: 2\nexecutor: 8 8 r\n");
    EXPECT_EQ(third.exitCode, 1);
    // Variant 2 passes. Its output from `trace:` on is eight rows of eight digits in which only a
    // 3, in the fifth row and fourth column, is not 0.
    const CliResult second = runCli({"run", "--board", data() + "/usl/Путь.kzb", "--variant", "2", prg});
    EXPECT_EQ(second.out.substr(second.out.find("trace:")), "trace:\n00000000\n00000000\n00000000\n00000000\n"
                                                            "00030000\n00000000\n00000000\n00000000\n");
    EXPECT_EQ(second.exitCode, 0);
    // Numbers outside 1..4, a non-number and a negative number are each usage errors, with exit
    // code 2.
    for (const char* bad : {"0", "5", "x", "-1"}) {
        EXPECT_EQ(runCli({"run", "--board", data() + "/usl/Путь.kzb", "--variant", bad, prg}).exitCode, 2)
            << bad;
    }
    // Naming both `--variant` and `--seed` is refused as a usage error as well.
    EXPECT_EQ(
        runCli({"run", "--board", data() + "/usl/Путь.kzb", "--variant", "1", "--seed", "1", prg}).exitCode,
        2);
}

// h9 lies outside a1..h8, so the goal is rejected with its file and line number. With the goal
// file removed, the error names the missing file instead. `verify` without `--task`, or with both
// `--task` and `--all`, also exits with 2.
TEST_F(CliVerify, ATaskWithoutAUsableGoalIsAnError) {
    folder_.write("data/usl/Путь.goal", "исполнитель h9\n");
    const std::string prg = program("p.prg", "начало\nконец\n");
    const CliResult faulty = runCli({"verify", "--data", data(), "--task", "Путь", prg});
    EXPECT_EQ(faulty.exitCode, 2);
    EXPECT_EQ(faulty.err,
              "kuzbrik-cli: В файле usl/Путь.goal в строке 1: нужна клетка от a1 до h8, а написано «h9»\n");
    std::filesystem::remove(folder_.at("data/usl/Путь.goal"));
    const CliResult missing = runCli({"verify", "--data", data(), "--task", "Путь", prg});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "kuzbrik-cli: У задачи Путь нет файла с целью usl/Путь.goal\n");
    EXPECT_EQ(runCli({"verify", "--data", data(), prg}).exitCode, 2);
    EXPECT_EQ(runCli({"verify", "--data", data(), "--task", "Путь", "--all", prg}).exitCode, 2);
}

const std::string kGradeCsv = "\xEF\xBB\xBF"
                              "file,translates,passed,total,first_failing,message\r\n"
                              "a.prg,yes,4,4,,\r\n"
                              "b.PRG,no,0,4,1,Ошибка в строке 2: Неизвестная команда\r\n"
                              "c.prg,yes,0,4,1,Программа не закончилась за 500 шагов\r\n";

// With `--jobs 2` the table still comes out in name order. When the table goes to stdout the
// summary goes to stderr; when `--out` takes the table, the summary moves to stdout.
TEST_F(CliVerify, GradeWritesTheTableAndASummary) {
    program("a.prg", "начало\nпока вправо можно повторять\nвправо 1\nкц\nконец\n");
    program("b.PRG", "начало\nпрыгнуть\nконец\n");
    program("c.prg", "начало\nпока вверх можно повторять\nвверх 1\nвниз 1\nкц\nконец\n");
    const CliResult toStdout = runCli({"grade", "--data", data(), "--task", "Путь", "--jobs", "2",
                                       "--max-lines", "500", folder_.at("class")});
    EXPECT_EQ(toStdout.out, kGradeCsv);
    EXPECT_EQ(toStdout.err, "3 programs: 1 solved, 2 not solved\n");
    EXPECT_EQ(toStdout.exitCode, 0);

    const CliResult toFile = runCli({"grade", "--data", data(), "--task", "Путь", "--max-lines", "500",
                                     "--out", folder_.at("marks.csv"), folder_.at("class")});
    EXPECT_EQ(toFile.out, "3 programs: 1 solved, 2 not solved\n");
    EXPECT_EQ(TempFolder::read(folder_.at("marks.csv")), kGradeCsv);
    EXPECT_EQ(toFile.exitCode, 0);

    // A missing folder and `--jobs 0` are both usage errors, with exit code 2.
    const CliResult nowhere = runCli({"grade", "--data", data(), "--task", "Путь", folder_.at("nowhere")});
    EXPECT_EQ(nowhere.exitCode, 2);
    EXPECT_EQ(nowhere.err, "kuzbrik-cli: папка " + folder_.at("nowhere") + " не найдена\n");
    EXPECT_EQ(
        runCli({"grade", "--data", data(), "--task", "Путь", "--jobs", "0", folder_.at("class")}).exitCode,
        2);
}

// One named file is graded alone; a device takes the table as it is; a folder without programs is
// an error, not an empty table.
TEST_F(CliVerify, GradeTakesOneFileAndWritesToADevice) {
    const std::string single = program("a.prg", "начало\nпока вправо можно повторять\nвправо 1\nкц\nконец\n");
    program("b.prg", "начало\nконец\n");
    // Only the named file is graded, though b.prg lies in the same folder.
    const CliResult one = runCli({"grade", "--data", data(), "--task", "Путь", single});
    EXPECT_EQ(one.out, "\xEF\xBB\xBF"
                       "file,translates,passed,total,first_failing,message\r\na.prg,yes,4,4,,\r\n");
    EXPECT_EQ(one.err, "1 programs: 1 solved, 0 not solved\n");
    EXPECT_EQ(one.exitCode, 0);

    // Writing the table to /dev/null works: the summary lands on stdout and stderr stays empty. Of
    // the two class programs, b.prg, which makes no move, does not solve the task.
    const CliResult toNull =
        runCli({"grade", "--data", data(), "--task", "Путь", "--out", "/dev/null", folder_.at("class")});
    EXPECT_EQ(toNull.out, "2 programs: 1 solved, 1 not solved\n");
    EXPECT_EQ(toNull.err, "");
    EXPECT_EQ(toNull.exitCode, 0);

    // A folder holding only a .txt file is an error with exit code 2, not an empty table.
    folder_.write("empty/notes.txt", "");
    const CliResult empty = runCli({"grade", "--data", data(), "--task", "Путь", folder_.at("empty")});
    EXPECT_EQ(empty.err,
              "kuzbrik-cli: в папке " + folder_.at("empty") + " нет ни одной программы (файлов .prg)\n");
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.exitCode, 2);
}

// verify --all on a folder with nothing to check fails with the reason; it never reports success.
TEST_F(CliVerify, VerifyAllNeedsTasksToCheck) {
    // The four data folders each fail in their own way: `nowhere` is never created, `bare` has no
    // `usl`, `file` has `usl` as a plain file, and `none` has a `usl` folder without any .kzb.
    folder_.write("bare/notes.txt", "");
    folder_.write("file/usl", "");
    folder_.write("none/usl/notes.txt", "");
    const std::pair<std::string, std::string> cases[] = {
        {folder_.at("nowhere"), "папка " + folder_.at("nowhere") + " не найдена"},
        {folder_.at("bare"), "в папке " + folder_.at("bare") + " нет папки usl с задачами"},
        {folder_.at("file"), folder_.at("file/usl") + " - это не папка"},
        {folder_.at("none"), "в папке " + folder_.at("none/usl") + " нет ни одной задачи (файлов .kzb)"},
    };
    // Each case must exit with 2, print nothing on stdout and give its own message on stderr.
    for (const auto& [dataDir, message] : cases) {
        const CliResult result = runCli({"verify", "--data", dataDir, "--all"});
        EXPECT_EQ(result.exitCode, 2) << message;
        EXPECT_EQ(result.out, "") << message;
        EXPECT_EQ(result.err, "kuzbrik-cli: " + message + "\n");
    }
}

// Task names, goal lines and file names reach stdout escaped, as messages on stderr are.
TEST_F(CliVerify, TextFromFilesIsEscapedOnStdoutAndInTheTable) {
    // The goal text carries a BEL byte (0x07), a second task's name carries an ESC byte (0x1B),
    // and the program's name carries both. The second task reuses the `Путь` field but has no goal
    // file.
    folder_.write("data/usl/Путь.goal", "слово a1: \x07Ы\n");
    folder_.write("data/usl/Ы\x1b[2J.kzb", TempFolder::read(folder_.at("data/usl/Путь.kzb")));
    const std::string prg = program("a\x1b]0;x\x07.prg", "начало\nконец\n");
    const CliResult verify = runCli({"verify", "--data", data(), "--task", "Путь", prg});
    EXPECT_EQ(verify.out.substr(0, verify.out.find('\n')),
              "variant 1: Кубики с буквами должны сложить слово \\x07Ы от клетки a1 вправо");
    // `verify --all` also meets the second task. It reports that task's missing goal, with its
    // name escaped as `\x1B` in upper-case hex.
    const CliResult all = runCli({"verify", "--data", data(), "--all"});
    EXPECT_NE(all.out.find("Ы\\x1B[2J: У задачи Ы\\x1B[2J нет файла с целью usl/Ы\\x1B[2J.goal\n"),
              std::string::npos)
        << all.out;
    const CliResult grade = runCli({"grade", "--data", data(), "--task", "Путь", folder_.at("class")});
    EXPECT_NE(grade.out.find("\na\\x1B]0;x\\x07.prg,yes,0,4,1,"), std::string::npos) << grade.out;
    // No raw ESC or BEL byte may reach stdout in any of the three commands.
    for (const CliResult* result : {&verify, &all, &grade}) {
        for (const char raw : {'\x1b', '\x07'}) {
            EXPECT_EQ(result->out.find(raw), std::string::npos) << result->out;
        }
    }
}

// Uses the bundled data: every task passes all its variants, and no `variant` failure line
// appears.
TEST(CliVerifyBundled, EveryHintSolvesItsTask) {
    const CliResult result = runCli({"verify", "--data", kDataDir, "--all"});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_NE(result.out.find(" passed, 0 failed\n"), std::string::npos);
    EXPECT_EQ(result.out.find("variant"), std::string::npos) << result.out;
}

// The help text must mention each of these commands and options.
TEST(CliVerifyBundled, HelpNamesTheNewCommands) {
    const CliResult result = runCli({"--help"});
    for (const char* word : {"verify --data", "--all", "grade --data", "--variant N", "--jobs N"}) {
        EXPECT_NE(result.out.find(word), std::string::npos) << word;
    }
}

// A task save killed in the task editor leaves a journal in the data folder; the commands that read
// the folder finish a saved set (and undo a pending one) before they read it.
TEST_F(CliVerify, AKilledTaskSaveIsFinishedBeforeTheFolderIsRead) {
    // The committed set (`.journal`) lists one file: a .part holding `newGoal` with its size and
    // target usl/Путь.goal. The `.pending` set lists a .part for Путь.kzb declared as 9 bytes
    // while holding `half`. Both name this host and the pid from `deadProcess`.
    const pid_t dead = deadProcess();
    const std::string host = hostName();
    const std::string id = std::to_string(dead) + "-abcdef";
    const std::string newGoal = "исполнитель a1\n";
    const std::string part = "usl/.Путь.goal.kuzbrik-" + id + ".part";
    folder_.write("data/" + part, newGoal);
    folder_.write("data/.kuzbrik-set-" + id + ".journal",
                  "kuzbrik file set\nhost " + host + "\npid " + std::to_string(dead) + "\nfile\t" +
                      std::to_string(newGoal.size()) + "\t" + part + "\tusl/Путь.goal\nend\n");
    const std::string pendingPart = "usl/.Путь.kzb.kuzbrik-" + std::to_string(dead) + "-ghijkl.part";
    folder_.write("data/" + pendingPart, "half");
    folder_.write("data/.kuzbrik-set-" + std::to_string(dead) + "-ghijkl.pending",
                  "kuzbrik file set\nhost " + host + "\npid " + std::to_string(dead) + "\nfile\t9\t" +
                      pendingPart + "\tusl/Путь.kzb\n");

    // With the goal now a1, variants 1 and 2, which start on a1, pass an empty program. Variants 3
    // and 4 fail, which shows the finished save was read rather than the h1 goal from `SetUp`.
    const CliResult result =
        runCli({"verify", "--data", data(), "--task", "Путь", program("p.prg", "начало\nконец\n")});
    EXPECT_EQ(result.out, "variant 3: Кузябрик должен стоять на клетке a1\n"
                          "variant 4: Кузябрик должен стоять на клетке a1\n2 passed, 2 failed\n")
        << "the goal of the finished save, a1, not h1: " << result.err;
    EXPECT_EQ(TempFolder::read(folder_.at("data/usl/Путь.goal")), newGoal);
    // Only `usl`, the new goal and the original field may remain. The journal, the pending file
    // and both .part files must be gone.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data())) {
        left.push_back(std::filesystem::relative(entry.path(), data()).string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"usl", "usl/Путь.goal", "usl/Путь.kzb"}));
}

} // namespace
} // namespace kuzbrik::testing
