// Marks and progress files: the mark of a result, the file's text both ways, and a hand-in recorded
// in the pupil's own file and in the class folder.
#include "class_fixture.h"

#include "case_name.h"
#include "classroom/progress.h"
#include "classroom/pupil.h"

namespace kuzbrik::testing {
namespace {

using namespace kuzbrik::classroom;
namespace fs = std::filesystem;

// One row of the mark table: a count of passed and total variants, the mark markOf must give for
// them, and the symbol and words shown for that mark.
struct MarkCase {
    const char* name;
    long long passed;
    long long total;
    TaskMark mark;
    const char* symbol;
    const char* words;
};

class MarkTest : public ::testing::TestWithParam<MarkCase> {};

// The TaskProgress is built with the row's own mark and counts, an empty time and zero hints, so
// only the mark and the two counts can shape the symbol and the words.
TEST_P(MarkTest, SymbolAndWordsSayTheMark) {
    const MarkCase& c = GetParam();
    EXPECT_EQ(markOf(c.passed, c.total), c.mark);
    const TaskProgress progress{c.mark, c.passed, c.total, "", 0};
    EXPECT_EQ(markSymbol(progress), c.symbol);
    EXPECT_EQ(markWords(progress), c.words);
}

// Zero of zero is not started, zero of some is tried, a share is shown as passed/total, and all of
// any total is ✓. The rows with 21 and 11 check that the noun's form follows Russian number
// agreement: 21 takes «варианта», while 11 and 8 take «вариантов».
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkTest,
    ::testing::Values(
        MarkCase{"nothing checked", 0, 0, TaskMark::NotStarted, "·", "не сдана"},
        MarkCase{"none passed", 0, 8, TaskMark::Tried, "✗", "сдана, не решена"},
        MarkCase{"five of eight", 5, 8, TaskMark::Partly, "5/8", "решена на 5 из 8 вариантов"},
        MarkCase{"one of twenty one", 1, 21, TaskMark::Partly, "1/21", "решена на 1 из 21 варианта"},
        MarkCase{"ten of eleven", 10, 11, TaskMark::Partly, "10/11", "решена на 10 из 11 вариантов"},
        MarkCase{"all of one", 1, 1, TaskMark::Solved, "✓", "решена на всех вариантах"},
        MarkCase{"all of many", 10000, 10000, TaskMark::Solved, "✓", "решена на всех вариантах"}),
    CaseName());

// Three tasks with three different marks, a task name with a blank in it, and hint counts 0, 2 and
// 1, so each field has a value that can be told apart.
Progress sampleProgress() {
    return {{"Лесенка", {TaskMark::Solved, 1, 1, "2026-12-15T09:41:07Z", 0}},
            {"Задача с пробелом", {TaskMark::Partly, 3, 8, "2026-12-15T09:45:00Z", 2}},
            {"Улитка", {TaskMark::Tried, 0, 4, "2026-12-15T09:50:00Z", 1}}};
}

// Compares entry by entry on all five fields. The size check comes first, so a task present only
// in b also makes the result false.
bool sameProgress(const Progress& a, const Progress& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (const auto& [task, entry] : a) {
        const auto found = b.find(task);
        if (found == b.end() || found->second.mark != entry.mark || found->second.passed != entry.passed ||
            found->second.total != entry.total || found->second.time != entry.time ||
            found->second.hintsWatched != entry.hintsWatched) {
            return false;
        }
    }
    return true;
}

TEST(ProgressTextTest, ReadsBackAsWrittenAndLeavesOutTasksNotStarted) {
    Progress progress = sampleProgress();
    progress["Не начата"] = TaskProgress{};
    const std::string text = progressText(progress);
    // Lines come sorted by task name after the header, and the «Не начата» entry with a default
    // TaskProgress is absent. Each line has five tab-separated fields: name, passed, total, time
    // and hints. The mark has no column.
    EXPECT_EQ(text, "kuzbrik progress 1\n"
                    "Задача с пробелом\t3\t8\t2026-12-15T09:45:00Z\t2\n"
                    "Лесенка\t1\t1\t2026-12-15T09:41:07Z\t0\n"
                    "Улитка\t0\t4\t2026-12-15T09:50:00Z\t1\n");
    const Result<Progress> read = parseProgress(text, "p");
    ASSERT_TRUE(succeeded(read));
    // Since the text carries no mark, this equality shows parseProgress restores the mark from the
    // numbers: 3 of 8 comes back as Partly, 1 of 1 as Solved.
    EXPECT_TRUE(sameProgress(read.value(), sampleProgress()));
}

// A damaged progress text and a piece of the error it must produce.
struct DamagedProgressCase {
    const char* name;
    const char* text;
    const char* message;
};

class DamagedProgressTest : public ::testing::TestWithParam<DamagedProgressCase> {};

// Every error starts with a prefix that names the file. The case's message is searched for
// separately, so it may stand anywhere after that prefix.
TEST_P(DamagedProgressTest, IsAnErrorNamingFileAndLine) {
    const Result<Progress> read = parseProgress(GetParam().text, "/p/успехи.txt");
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("Файл успехов /p/успехи.txt повреждён: "), std::string::npos) << read.error();
    EXPECT_NE(read.error().find(GetParam().message), std::string::npos) << read.error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedProgressTest,
    ::testing::Values(
        DamagedProgressCase{"empty", "", "файл пуст"},
        DamagedProgressCase{"foreign", "progress\n", "нет строки «kuzbrik progress 1»"},
        DamagedProgressCase{"too few fields", "kuzbrik progress 1\nЛ\t1\t1\n", "строка 2: нужно 5 полей"},
        DamagedProgressCase{"passed above total", "kuzbrik progress 1\nЛ\t2\t1\tt\t0\n", "неверные числа"},
        DamagedProgressCase{"words for numbers", "kuzbrik progress 1\nЛ\tвсе\t1\tt\t0\n", "неверные числа"},
        DamagedProgressCase{"bad hints", "kuzbrik progress 1\nЛ\t1\t1\tt\t-\n", "подсказок"},
        DamagedProgressCase{"control in the time", "kuzbrik progress 1\nЛ\t1\t1\t09:41\x1e\t0\n",
                            "управляющие знаки"},
        DamagedProgressCase{"task twice", "kuzbrik progress 1\nЛ\t1\t1\tt\t0\nЛ\t0\t1\tt\t0\n",
                            "строка 3: задача Л названа дважды"}),
    CaseName());

using ProgressFileTest = ClassFixture;

// A file that does not exist reads as empty progress, not as an error. A file that exists but
// lacks the header fails to load.
TEST_F(ProgressFileTest, MissingFileIsNoProgressAndSavedFileReadsBack) {
    const std::string path = temp.at("успехи.txt");
    const Result<Progress> missing = loadProgress(path);
    ASSERT_TRUE(succeeded(missing));
    EXPECT_TRUE(missing.value().empty());
    ASSERT_TRUE(succeeded(saveProgress(path, sampleProgress())));
    EXPECT_TRUE(sameProgress(loadProgress(path).value(), sampleProgress()));
    temp.write("успехи.txt", "мусор");
    EXPECT_FALSE(loadProgress(path).ok());
}

TEST_F(ProgressFileTest, OwnFileIsOnePerClassFolderInTheStateFolder) {
    const std::string own = ownProgressFile(folder);
    // The own progress file lies in the state folder's kuzbrik/classes directory, with one file
    // per class folder.
    EXPECT_EQ(fs::path(own).parent_path(), fs::path(temp.at("state/kuzbrik/classes")));
    ClassFolder other = folder;
    other.dir = folder.dir + "%2Fx";
    ClassFolder nested = folder;
    nested.dir = folder.dir + "/x";
    ClassFolder same = folder;
    same.dir = folder.dir + "/./";
    // A literal «%2F» in a name and a real slash must not give the same file, while a path with a
    // trailing «/./» is the same folder and gives the same file.
    EXPECT_NE(ownProgressFile(other), ownProgressFile(nested));
    EXPECT_EQ(ownProgressFile(same), own);
    ClassFolder deep = folder;
    for (int i = 0; i < 40; ++i) {
        deep.dir += "/папка";
    }
    // Forty extra «/папка» parts add 440 bytes to the path (10 bytes of UTF-8 letters plus a
    // slash, each), yet the file name must stay within 255 bytes.
    EXPECT_LE(fs::path(ownProgressFile(deep)).filename().string().size(), 255u);
    EXPECT_EQ(classProgressFile(folder, "ivanov"), pupilFolder(folder, "ivanov") + "/успехи.txt");
}

TEST_F(ProgressFileTest, HandInIsRecordedInBothFilesAndAnOlderOneChangesNothing) {
    const std::string login = currentLogin();
    HandIn newer = handIn("Лесенка", login, 1, 1);
    newer.time = "2026-12-15T10:00:00Z";
    HandIn older = handIn("Лесенка", login, 0, 1);
    older.time = "2026-12-15T09:00:00Z";
    HandIn other = handIn("Улитка", login, 2, 4);
    // The newer hand-in is recorded before the older one. Every hand-in is written to the class
    // folder before it is recorded.
    for (const HandIn* given : {&newer, &older, &other}) {
        ASSERT_TRUE(succeeded(writeHandIn(folder, *given)));
        ASSERT_TRUE(succeeded(recordHandIn(folder, *given)));
    }
    // Лесенка keeps the newer 1-of-1 result and its time. The older 0-of-1 hand-in, recorded
    // afterwards, changes nothing. Both files must end up equal.
    const Progress expected{{"Лесенка", {TaskMark::Solved, 1, 1, newer.time, 2}},
                            {"Улитка", {TaskMark::Partly, 2, 4, other.time, 2}}};
    EXPECT_TRUE(sameProgress(loadProgress(ownProgressFile(folder)).value(), expected));
    EXPECT_TRUE(sameProgress(loadProgress(classProgressFile(folder, login)).value(), expected));
}

TEST_F(ProgressFileTest, ClassCopyFailingIsReportedAndTheOwnFileStillWritten) {
    const std::string login = currentLogin();
    ASSERT_TRUE(succeeded(joinClass(folder, login)));
    // A directory at the copy's path makes writing the class copy fail.
    fs::create_directory(classProgressFile(folder, login)); // a folder where the file should be
    const HandIn given = handIn("Улитка", login, 0, 4);
    const Status recorded = recordHandIn(folder, given);
    ASSERT_FALSE(recorded.ok());
    EXPECT_NE(recorded.error().find(classProgressFile(folder, login)), std::string::npos) << recorded.error();
    // The own file still holds the hand-in, as Tried for 0 of 4, even though recording reported an
    // error.
    EXPECT_EQ(loadProgress(ownProgressFile(folder)).value().at("Улитка").mark, TaskMark::Tried);
}

// The first hand-in is written but never recorded, and the copy is then overwritten with garbage.
// Recording the second hand-in must rebuild the copy from all hand-in files in the folder. That is
// the only way Улитка can appear, Solved at 4 of 4.
TEST_F(ProgressFileTest, DamagedCopyIsMadeAgainFromTheHandIns) {
    const HandIn first = handIn("Улитка", "ivanov", 4, 4);
    ASSERT_TRUE(succeeded(writeHandIn(folder, first)));
    temp.write("класс/сдано/ivanov/успехи.txt", "испорчен");
    const HandIn second = handIn("Лесенка", "ivanov", 0, 1);
    ASSERT_TRUE(succeeded(writeHandIn(folder, second)));
    ASSERT_TRUE(succeeded(recordHandIn(folder, second)));
    const Progress copy = loadProgress(classProgressFile(folder, "ivanov")).value();
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy.at("Улитка").mark, TaskMark::Solved);
    EXPECT_EQ(copy.at("Лесенка").mark, TaskMark::Tried);
}

TEST_F(ProgressFileTest, ProgressFromHandInsTakesTheNewestOfEachTask) {
    // Лесенка is handed in twice, first 0 of 1 and then 1 of 1. The later one must win.
    ASSERT_TRUE(succeeded(writeHandIn(folder, handIn("Лесенка", "ivanov", 0, 1))));
    ASSERT_TRUE(succeeded(writeHandIn(folder, handIn("Улитка", "ivanov", 3, 4))));
    ASSERT_TRUE(succeeded(writeHandIn(folder, handIn("Лесенка", "ivanov", 1, 1))));
    const Progress progress = progressFromHandIns(pupilFolder(folder, "ivanov"));
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress.at("Лесенка").mark, TaskMark::Solved);
    EXPECT_EQ(markSymbol(progress.at("Улитка")), "3/4");
    EXPECT_EQ(progress.at("Улитка").hintsWatched, 2);
    // A pupil folder that does not exist gives empty progress, not an error.
    EXPECT_TRUE(progressFromHandIns(pupilFolder(folder, "никто")).empty());
}

} // namespace
} // namespace kuzbrik::testing
