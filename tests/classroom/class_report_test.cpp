/*
 * Tests buildReport on a class of two bundled tasks. Hand-ins are written with writeHandIn and
 * carry stored results the test makes up, and the report must check each one again and mark each
 * pupil's cell from that check alone. The fixture makes a fresh class for each test. handIn writes
 * a hand-in and returns its file path, and report builds the table with the options given. The
 * tests cover the newest hand-in winning, programs that do not translate, equal tables across
 * thread counts and shards, a cache keyed by hand-in file, a task that cannot load, and
 * cancellation.
 */
#include "classroom/class_report.h"

#include "classroom/hand_in.h"
#include "files/program_file.h"
#include "succeeded.h"
#include "temp_folder.h"
#include "verify/task_for_check.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

using namespace classroom;

const std::string kSourceDir = KUZBRIK_SOURCE_DIR;

// A program known to solve the task, read from the source tree's tests/solutions folder by the
// task's name.
std::vector<std::string> solution(const std::string& task) {
    return readProgramFile(kSourceDir + "/tests/solutions/" + task + ".prg").value();
}

// Wrong everywhere, and a program for Светофор that takes every light for red: 1 of its 2 variants.
const std::vector<std::string> kNothing = {"начало", "конец"};
// kNothing passes no variant of either task, so any cell built from it is at best Tried.
const std::vector<std::string> kAlwaysRed = {"начало", "вправо 1", "вверх 1", "влево 3", "конец"};

// A class of two bundled tasks in a temporary folder; pupils hand in as the tests say.
class ClassReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClassInitOptions options;
        options.dataDir = kSourceDir + "/data";
        options.tasks = {"Лесенка", "Светофор"};
        options.title = "5 Б";
        // The class copies only these two tasks, so Лесенка is column 0 and Светофор column 1 in
        // every row below.
        const Result<ClassFolder> made = createClass(temp_.at("класс"), options);
        ASSERT_TRUE(succeeded(made));
        folder_ = made.value();
    }

    // A hand-in whose stored result is whatever the test says: the report must not believe it.
    std::string handIn(const std::string& login, const std::string& task,
                       const std::vector<std::string>& program, const std::string& time,
                       long long storedPassed = 1, long long storedTotal = 1, const std::string& name = "") {
        HandIn handIn;
        handIn.task = task;
        handIn.pupil = {login, name};
        handIn.time = time;
        handIn.passed = storedPassed;
        handIn.total = storedTotal;
        handIn.program = program;
        const Result<std::string> written = writeHandIn(folder_, handIn);
        EXPECT_TRUE(succeeded(written));
        return written.value();
    }

    ClassReport report(ReportOptions options = {}) {
        const Result<ClassReport> built = buildReport(folder_, options);
        EXPECT_TRUE(succeeded(built));
        return built.value();
    }

    TempFolder temp_;
    ClassFolder folder_;
};

// Three pupils: anna and boris hand in, while vera only joins and still gets a row of untouched
// cells; rows come out as anna, boris, vera.
TEST_F(ClassReportTest, ChecksEveryHandInAgainAndMarksEachCell) {
    handIn("anna", "Лесенка", solution("Лесенка"), "2026-12-15T09:00:00Z", 1, 1, "Аня");
    handIn("anna", "Светофор", kAlwaysRed, "2026-12-15T09:05:00Z", 2, 2, "Аня");
    // Stored as solved, but it solves nothing.
    handIn("boris", "Лесенка", kNothing, "2026-12-15T09:01:00Z", 1, 1, "Боря");
    ASSERT_TRUE(succeeded(joinClass(folder_, "vera")));

    const ClassReport built = report();
    EXPECT_EQ(built.title, "5 Б");
    EXPECT_EQ(built.tasks, (std::vector<std::string>{"Лесенка", "Светофор"}));
    ASSERT_EQ(built.rows.size(), 3u);
    struct Expected {
        std::size_t row;
        std::size_t task;
        TaskMark mark;
        long long passed;
        long long total;
    };
    // The marks follow the recheck, not the stored numbers. All variants passed is Solved, some is
    // Partly, none but handed in is Tried, and no hand-in is NotStarted with 0 of 0. boris stored
    // 1 of 1 but gets 0 of 1.
    const Expected cells[] = {
        {0, 0, TaskMark::Solved, 1, 1},     {0, 1, TaskMark::Partly, 1, 2},
        {1, 0, TaskMark::Tried, 0, 1},      {1, 1, TaskMark::NotStarted, 0, 0},
        {2, 0, TaskMark::NotStarted, 0, 0}, {2, 1, TaskMark::NotStarted, 0, 0},
    };
    for (const Expected& e : cells) {
        SCOPED_TRACE(built.rows[e.row].pupil.login + " " + built.tasks[e.task]);
        const ReportCell& cell = built.rows[e.row].cells[e.task];
        EXPECT_EQ(cell.progress.mark, e.mark);
        EXPECT_EQ(cell.progress.passed, e.passed);
        EXPECT_EQ(cell.progress.total, e.total);
        // Only a cell that has a hand-in names its file.
        EXPECT_EQ(cell.handInFile.empty(), e.mark == TaskMark::NotStarted);
        // A cell that is not solved but handed in says which variant failed, why, and how it ended.
        const bool failed = e.mark == TaskMark::Partly || e.mark == TaskMark::Tried;
        EXPECT_EQ(cell.firstFailing.has_value(), failed);
        EXPECT_EQ(cell.failingBoard != nullptr, failed);
        EXPECT_EQ(cell.reason.empty(), !failed);
    }
    // solved counts the row's Solved cells (anna: 1 of 2), and a cell's time is that of its
    // hand-in.
    EXPECT_EQ(built.rows[0].pupil.login, "anna");
    EXPECT_EQ(built.rows[0].pupil.displayName, "Аня");
    EXPECT_EQ(built.rows[0].solved, 1);
    EXPECT_EQ(built.rows[0].cells[1].progress.time, "2026-12-15T09:05:00Z");
    EXPECT_EQ(built.rows[1].pupil.displayName, "Боря");
    EXPECT_EQ(built.rows[2].pupil.login, "vera");
    // boris's program does nothing: the failing board is the variant as it starts.
    const TaskForCheck task = loadTaskForCheck(folder_.dataDir, "Лесенка");
    Board start = task.board;
    instantiateVariant(start, *built.rows[1].cells[0].firstFailing);
    const Board& board = *built.rows[1].cells[0].failingBoard;
    EXPECT_EQ(board.posX, start.posX);
    EXPECT_EQ(board.posY, start.posY);
}

// For each pupil the hand-in with the later time decides the cell, whatever its result: anna falls
// from solved to tried, and boris rises to solved.
TEST_F(ClassReportTest, TheNewestHandInCounts) {
    handIn("anna", "Лесенка", solution("Лесенка"), "2026-12-15T09:00:00Z");
    handIn("anna", "Лесенка", kNothing, "2026-12-15T09:10:00Z");
    handIn("boris", "Лесенка", kNothing, "2026-12-15T09:00:00Z");
    handIn("boris", "Лесенка", solution("Лесенка"), "2026-12-15T09:10:00Z");
    const ClassReport built = report();
    ASSERT_EQ(built.rows.size(), 2u);
    EXPECT_EQ(built.rows[0].cells[0].progress.mark, TaskMark::Tried);
    EXPECT_EQ(built.rows[1].cells[0].progress.mark, TaskMark::Solved);
}

TEST_F(ClassReportTest, AProgramThatDoesNotTranslateFailsEveryVariantWithItsLine) {
    handIn("anna", "Светофор", {"начало", "прыгнуть", "конец"}, "2026-12-15T09:00:00Z", 2, 2);
    const ReportCell cell = report().rows[0].cells[1];
    EXPECT_EQ(cell.progress.mark, TaskMark::Tried);
    EXPECT_EQ(cell.progress.total, 2);
    EXPECT_EQ(cell.firstFailing, VariantNumber{1});
    EXPECT_NE(cell.reason.find("Ошибка в строке 2"), std::string::npos) << cell.reason;
    ASSERT_NE(cell.failingBoard, nullptr);
}

// Results vary by the login's digit character. An odd digit gets kAlwaysRed for Светофор, and a
// digit not divisible by 3 gets kNothing for Лесенка, so only a3 solves Лесенка.
TEST_F(ClassReportTest, OneThreadOrManyAndShardsGiveTheSameTable) {
    for (const char* login : {"a1", "a2", "a3", "a4", "a5"}) {
        handIn(login, "Светофор", login[1] % 2 ? kAlwaysRed : solution("Светофор"), "2026-12-15T09:00:00Z");
        handIn(login, "Лесенка", login[1] % 3 ? kNothing : solution("Лесенка"), "2026-12-15T09:00:00Z");
    }
    // The one-thread CSV is the reference. Only the first shard's CSV is asked for with the flag
    // set, so the three parts joined must match the whole.
    const std::string whole = reportCsv(report(), true);
    ReportOptions options;
    options.jobs = 3;
    EXPECT_EQ(reportCsv(report(options), true), whole);
    std::string joined;
    // Shard {i, 3} is the i-th of three slices of the pupils: 5 rows split 2, 2, 1, in order.
    for (int i = 1; i <= 3; ++i) {
        options.shard = {i, 3};
        const ClassReport part = report(options);
        EXPECT_EQ(part.rows.size(), i < 3 ? 2u : 1u);
        joined += reportCsv(part, i == 1);
    }
    EXPECT_EQ(joined, whole);
}

// The cache holds one cell per hand-in file path, filled by a report that is given it.
TEST_F(ClassReportTest, ACacheChecksOnlyWhatIsNew) {
    const std::string first = handIn("anna", "Лесенка", kNothing, "2026-12-15T09:00:00Z");
    ReportCache cache;
    ReportOptions options;
    options.cache = &cache;
    EXPECT_EQ(report(options).rows[0].cells[0].progress.mark, TaskMark::Tried);
    ASSERT_TRUE(cache.find(first).has_value());
    EXPECT_EQ(cache.find(first)->progress.mark, TaskMark::Tried);

    // What the cache holds is used as it is: the hand-in is not checked again.
    ReportCell kept = *cache.find(first);
    kept.reason = "из кэша";
    cache.keep(first, kept);
    EXPECT_EQ(report(options).rows[0].cells[0].reason, "из кэша");

    // A new hand-in is a new file, checked and kept beside the old one.
    const std::string second = handIn("anna", "Лесенка", solution("Лесенка"), "2026-12-15T09:10:00Z");
    EXPECT_EQ(report(options).rows[0].cells[0].progress.mark, TaskMark::Solved);
    EXPECT_TRUE(cache.find(second).has_value());

    // Each file's task is read once: a file damaged since is still known by what it held.
    std::filesystem::resize_file(first, 10);
    EXPECT_EQ(cache.taskOf(first), std::optional<std::string>("Лесенка"));
    EXPECT_EQ(report(options).rows[0].cells[0].progress.mark, TaskMark::Solved);
}

// With one task's goal file removed that task cannot be loaded for checking, and the whole report
// fails with the task named in the error.
TEST_F(ClassReportTest, ATaskThatCannotBeCheckedIsAnError) {
    std::filesystem::remove(folder_.dataDir + "/usl/Светофор.goal");
    const Result<ClassReport> built = buildReport(folder_, {});
    ASSERT_FALSE(built.ok());
    EXPECT_NE(built.error().find("Светофор"), std::string::npos) << built.error();
}

// cancel is already set before the build starts, so the build fails and stores nothing for the
// hand-in in the cache.
TEST_F(ClassReportTest, ACancelledReportIsNotATable) {
    const std::string file = handIn("anna", "Лесенка", kNothing, "2026-12-15T09:00:00Z");
    const std::atomic<bool> cancel{true};
    ReportCache cache;
    ReportOptions options;
    options.cancel = &cancel;
    options.cache = &cache;
    EXPECT_FALSE(buildReport(folder_, options).ok());
    EXPECT_FALSE(cache.find(file).has_value());
}

} // namespace
} // namespace kuzbrik::testing
