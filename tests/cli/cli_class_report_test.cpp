// kuzbrik-cli class report and grade --shard, driven as a separate process.
#include "cli_process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

const std::string kSourceDir = KUZBRIK_SOURCE_DIR;
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// A class of two bundled tasks: anna solved Лесенка, boris handed in a program that does nothing.
class CliClassReport : public ::testing::Test {
protected:
    // Builds the class in the test's folder from the bundled data with two tasks and a title, then
    // hands in one program per pupil; any failure there stops the test before its body runs.
    void SetUp() override {
        ASSERT_EQ(runCli({"class", "init", dir(), "--data", kSourceDir + "/data", "--tasks",
                          "Лесенка,Светофор", "--title", "5 Б"})
                      .exitCode,
                  0);
        // anna hands in the bundled solution and boris a program of just начало and конец, so the
        // report has one solved and one unsolved cell.
        handIn("anna", "Лесенка", kSourceDir + "/tests/solutions/Лесенка.prg");
        handIn("boris", "Светофор", folder_.write("nothing.prg", "начало\nконец\n"));
    }

    void handIn(const std::string& pupil, const std::string& task, const std::string& program) {
        const CliResult result =
            runCli({"class", "hand-in", dir(), "--pupil", pupil, "--task", task, program});
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }
    std::string dir() const { return folder_.at("класс"); }

    TempFolder folder_;
};

// Rows end in CR LF; only the task a pupil handed in has its cell filled, and the last column
// matches the summary's solved count, 1 for anna and 0 for boris.
const std::string kRows = "anna,,1 из 1,,1\r\n"
                          "boris,,,0 из 2,0\r\n";
// The byte order mark comes only before the header, so a shard without the header carries no mark
// either.
const std::string kTable = kByteOrderMark + "login,name,Лесенка,Светофор,solved\r\n" + kRows;
// The summary counts pupil-task pairs: 2 pupils × 2 tasks gives 4, of which only anna's Лесенка is
// solved.
const std::string kSummary = "2 pupils, 2 tasks: 1 of 4 solved on every variant\n";

TEST_F(CliClassReport, WritesTheTableTheSummaryAndThePage) {
    // With the table on stdout, the summary goes to stderr and stdout holds the table alone;
    // --jobs 2 must not change either.
    const CliResult toStdout = runCli({"class", "report", dir(), "--jobs", "2"});
    EXPECT_EQ(toStdout.out, kTable);
    EXPECT_EQ(toStdout.err, kSummary);
    EXPECT_EQ(toStdout.exitCode, 0);

    // When the table goes to --out, stdout carries the summary instead and the file gets exactly
    // the table stdout would have shown.
    const CliResult toFiles = runCli({"class", "report", dir(), "--out", folder_.at("marks.csv"), "--html",
                                      folder_.at("marks.html"), "--max-lines", "1000"});
    EXPECT_EQ(toFiles.out, kSummary);
    EXPECT_EQ(toFiles.exitCode, 0);
    EXPECT_EQ(TempFolder::read(folder_.at("marks.csv")), kTable);
    // The HTML page takes its title from the class's --title and holds an SVG drawing; "<svg" is
    // only looked for, not parsed.
    const std::string page = TempFolder::read(folder_.at("marks.html"));
    EXPECT_NE(page.find("<title>Успеваемость: 5 Б</title>"), std::string::npos);
    EXPECT_NE(page.find("<svg"), std::string::npos) << "boris's failing board";

    // The second of two shards: boris's row alone, without the header.
    const CliResult second = runCli({"class", "report", dir(), "--shard", "2/2"});
    EXPECT_EQ(second.out, "boris,,,0 из 2,0\r\n");
    // The shard's summary covers only its own rows: one pupil, so 0 of 2.
    EXPECT_EQ(second.err, "1 pupils, 2 tasks: 0 of 2 solved on every variant\n");
}

TEST_F(CliClassReport, RefusesWhatItCannotDoAndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string error; // a part of the message
    };
    const Case cases[] = {
        {{"class", "report"}, "нужна папка класса"},
        {{"class", "report", folder_.at("нет такого")}, folder_.at("нет такого")},
        {{"class", "report", dir(), "--shard", "3/2"}, "--shard: часть «3/2» задана неверно"},
        {{"class", "report", dir(), "--jobs", "0"}, "--jobs: нужно целое число от 1 до 256"},
        {{"class", "report", dir(), "--colour"}, "--colour"},
        {{"class", "report", dir(), "--html", folder_.at("нет/такой/папки/a.html")}, "a.html"},
    };
    // Every refusal exits 2 with empty stdout; the last argument names the case in the trace.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const CliResult result = runCli(c.args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    }
    // A task of the class that cannot be checked is named.
    std::filesystem::remove(dir() + "/задачи/usl/Светофор.goal");
    // The class made in SetUp keeps its tasks in its own задачи folder, so removing the goal there
    // breaks Светофор for this class and leaves the bundled data alone.
    const CliResult broken = runCli({"class", "report", dir()});
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.err.find("Светофор"), std::string::npos) << broken.err;
}

// grade's shards: contiguous blocks of the sorted files, the header only in the first.
TEST(CliGradeShard, TakesItsBlockOfTheFiles) {
    // Three programs of just начало and конец, none solving Лесенка; their sorted order is a, b,
    // c.
    TempFolder folder;
    for (const char* name : {"a.prg", "b.prg", "c.prg"}) {
        folder.write(std::string("class/") + name, "начало\nконец\n");
    }
    const std::string data = kSourceDir + "/data";
    std::string joined;
    // Joining shard 1/2 and 2/2 in order must equal the unsharded output with its header once,
    // which holds only if the shards are contiguous blocks in sorted order.
    for (const char* shard : {"1/2", "2/2"}) {
        const CliResult result =
            runCli({"grade", "--data", data, "--task", "Лесенка", "--shard", shard, folder.at("class")});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        joined += result.out;
    }
    const CliResult whole = runCli({"grade", "--data", data, "--task", "Лесенка", folder.at("class")});
    EXPECT_EQ(joined, whole.out);
    const CliResult second =
        runCli({"grade", "--data", data, "--task", "Лесенка", "--shard", "2/2", folder.at("class")});
    // rfind with position 0 is a prefix test: 3 files in 2 shards put a and b in the first and c
    // alone in the second.
    EXPECT_EQ(second.out.rfind("c.prg,", 0), 0u) << second.out;
    EXPECT_EQ(second.err, "1 programs: 0 solved, 1 not solved\n");
    // Shards count from 1, so 0/2 is refused with exit 2.
    EXPECT_EQ(
        runCli({"grade", "--data", data, "--task", "Лесенка", "--shard", "0/2", folder.at("class")}).exitCode,
        2);
}

TEST(CliClassReportHelp, NamesTheReportAndTheShards) {
    const CliResult result = runCli({"--help"});
    for (const char* words :
         {"class report ПАПКА_КЛАССА [--out ФАЙЛ.csv] [--html ФАЙЛ.html]", "[--shard I/N]"}) {
        EXPECT_NE(result.out.find(words), std::string::npos) << words;
    }
}

} // namespace
} // namespace kuzbrik::testing
