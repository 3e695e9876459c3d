// Hand-ins: written whole under a name of their own, read back as written, never overwritten, and a
// damaged or half-written file never taken for one.
#include "class_fixture.h"

#include "as_ordinary_user.h"
#include "case_name.h"

#include <unistd.h>

namespace kuzbrik::testing {
namespace {

using namespace kuzbrik::classroom;
namespace fs = std::filesystem;

using HandInTest = ClassFixture;

// Compares every field a hand-in carries except file, which only a read from disk sets.
void expectSameHandIn(const HandIn& read, const HandIn& given) {
    EXPECT_EQ(read.task, given.task);
    EXPECT_EQ(read.pupil.login, given.pupil.login);
    EXPECT_EQ(read.pupil.displayName, given.pupil.displayName);
    EXPECT_EQ(read.time, given.time);
    EXPECT_EQ(read.hintsWatched, given.hintsWatched);
    EXPECT_EQ(read.passed, given.passed);
    EXPECT_EQ(read.total, given.total);
    EXPECT_EQ(read.program, given.program);
}

// Trailing blanks, a tab and a final empty line are added to the program to show that lines are
// kept exactly as given.
TEST_F(HandInTest, RoundTripKeepsEverythingHandedIn) {
    HandIn given = handIn("Лесенка", "ivanov", 3, 8);
    given.program.push_back("  вправо 1  \t ");
    given.program.push_back("");
    // The file lands in the pupil's own folder with the suffix .сдача and mode 0640, and it is the
    // folder's only entry.
    const Result<std::string> written = writeHandIn(folder, given);
    ASSERT_TRUE(succeeded(written));
    const std::string own = pupilFolder(folder, "ivanov");
    EXPECT_EQ(fs::path(written.value()).parent_path(), fs::path(own));
    EXPECT_TRUE(written.value().ends_with(".сдача"));
    EXPECT_EQ(modeOf(written.value()), 0640u);
    EXPECT_EQ(handInFiles(own), std::vector<std::string>{written.value()});
    EXPECT_EQ(temp.entryCount("класс/сдано/ivanov"), 1u); // no temporary left
    const Result<HandIn> read = readHandIn(written.value());
    ASSERT_TRUE(succeeded(read));
    expectSameHandIn(read.value(), given);
    EXPECT_EQ(read.value().file, written.value());
}

// handInText and parseHandIn round-trip without the disk. An empty program, an empty display name
// and a task with blanks and a dot all come back, and "x" serves only as the name used in errors.
TEST_F(HandInTest, TextOfAnEmptyProgramAndAnOddTaskNameReadsBack) {
    HandIn given = handIn("Задача с пробелами. и точкой", "Петров");
    given.program.clear();
    given.pupil.displayName.clear();
    const Result<HandIn> read = parseHandIn(handInText(given), "x");
    ASSERT_TRUE(succeeded(read));
    expectSameHandIn(read.value(), given);
}

// A file edited on another system may end its lines with a lone CR: those are line breaks, as in a
// program file, so the program reads the same when it is written again.
TEST_F(HandInTest, LoneCarriageReturnsEndProgramLines) {
    // Key lines, a blank line, then the program. "\r\r" ends one line and leaves an empty one, and
    // "\r\n" counts as one break, so four lines come out and read the same after handInText writes
    // them again.
    const std::string text = "kuzbrik hand-in 1\ntask: Л\npupil: i\ntime: 2026-12-15T09:41:07Z\n"
                             "hints: 0\npassed: 0\ntotal: 1\n\nначало\r\r  вправо 1\r\nконец\n";
    const Result<HandIn> read = parseHandIn(text, "x");
    ASSERT_TRUE(succeeded(read));
    const std::vector<std::string> program = {"начало", "", "  вправо 1", "конец"};
    EXPECT_EQ(read.value().program, program);
    const Result<HandIn> again = parseHandIn(handInText(read.value()), "x");
    ASSERT_TRUE(succeeded(again));
    EXPECT_EQ(again.value().program, program);
}

// A task name that climbs folders, starts with a dot, holds characters some systems refuse, or is
// 100 two-byte letters long still gives a visible file in the pupil's folder, and the task reads
// back unchanged.
TEST_F(HandInTest, FileNameOfAnyTaskStaysInTheOwnFolderAndIsNotHidden) {
    std::string longName;
    for (int i = 0; i < 100; ++i) {
        longName += "Ж";
    }
    for (const std::string& task :
         {std::string("../../вне"), std::string(".скрытая"), std::string("a:b*c?"), longName}) {
        const Result<std::string> written = writeHandIn(folder, handIn(task, "ivanov"));
        ASSERT_TRUE(succeeded(written)) << task;
        EXPECT_EQ(fs::path(written.value()).parent_path(), fs::path(pupilFolder(folder, "ivanov")));
        EXPECT_NE(fs::path(written.value()).filename().string().front(), '.');
        EXPECT_EQ(readHandIn(written.value()).value().task, task);
    }
    EXPECT_EQ(handInFiles(pupilFolder(folder, "ivanov")).size(), 4u);
    // A task with a line break, an empty task and an invalid UTF-8 byte are refused, and each
    // refusal writes nothing, so the folder still holds 4 entries.
    EXPECT_FALSE(writeHandIn(folder, handIn("две\nстроки", "ivanov")).ok());
    EXPECT_FALSE(writeHandIn(folder, handIn("", "ivanov")).ok());
    EXPECT_FALSE(writeHandIn(folder, handIn("\xD0", "ivanov")).ok());
    EXPECT_EQ(temp.entryCount("класс/сдано/ivanov"), 4u);
}

// Four writes in the same second each get their own file, listed in the order written; d repeats
// first's content yet is a new file. newestHandIns gives one pair per task, pointing at the file
// written last.
TEST_F(HandInTest, HandInsInOneSecondAreAllKeptAndTheLastCounts) {
    HandIn first = handIn("Лесенка", "ivanov", 0, 1);
    HandIn second = first;
    second.passed = 1;
    HandIn other = handIn("Улитка", "ivanov", 2, 4);
    const std::string a = writeHandIn(folder, first).value();
    const std::string b = writeHandIn(folder, second).value();
    const std::string c = writeHandIn(folder, other).value();
    const std::string d = writeHandIn(folder, first).value();
    EXPECT_EQ(handInFiles(pupilFolder(folder, "ivanov")), (std::vector<std::string>{a, b, c, d}));
    EXPECT_EQ(newestHandIns(pupilFolder(folder, "ivanov")),
              (std::vector<std::pair<std::string, std::string>>{{"Лесенка", d}, {"Улитка", c}}));
    EXPECT_EQ(readHandIn(b).value().passed, 1); // the earlier ones are untouched
}

// Only regular files named like a hand-in count. A dot-named temporary, other text files, a folder
// ending in .сдача and a symlink to a real hand-in are all passed over, even the link whose name
// would sort as newest.
TEST_F(HandInTest, TemporariesLinksAndOtherFilesAreNoHandIns) {
    const std::string real = writeHandIn(folder, handIn("Лесенка", "ivanov")).value();
    const std::string own = pupilFolder(folder, "ivanov");
    const std::string text = handInText(handIn("Улитка", "ivanov"));
    temp.write(
        "класс/сдано/ivanov/.20990101T000000.000000000Z.Улитка.h-1-abcdefgh.сдача.kuzbrik-99-abcdef.tmp",
        text);
    temp.write("класс/сдано/ivanov/заметки.txt", text);
    temp.write("класс/сдано/ivanov/успехи.txt", "kuzbrik progress 1\n");
    fs::create_directory(own + "/папка.сдача");
    fs::create_symlink(real, own + "/99991231T000000.000000000Z.ссылка.сдача");
    EXPECT_EQ(handInFiles(own), std::vector<std::string>{real});
    EXPECT_EQ(newestHandIns(own), (std::vector<std::pair<std::string, std::string>>{{"Лесенка", real}}));
}

// With the whole class folder removed, the write fails with a message naming the hand-in root, and
// it does not make the folder again.
TEST_F(HandInTest, RemovedShareIsAMessageAndLeavesNothing) {
    fs::remove_all(folder.dir);
    const Result<std::string> written = writeHandIn(folder, handIn("Лесенка", "ivanov"));
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error(), "Папка класса " + handInRoot(folder) + " недоступна: папка не найдена");
    EXPECT_FALSE(fs::exists(folder.dir));
    // The share back: the next hand-in works.
    ClassInitOptions options;
    options.dataDir = bundledData();
    // Making the class again at the same folder is enough for the next hand-in to be written.
    ASSERT_TRUE(succeeded(createClass(folder.dir, options)));
    EXPECT_TRUE(succeeded(writeHandIn(folder, handIn("Лесенка", "ivanov"))));
}

// A share that is mounted but closed (its server refuses): run as an ordinary account, whom the
// closed folder shuts out.
TEST_F(HandInTest, ClosedShareIsAMessageAndLeavesNothing) {
    // With no permissions on the class folder an ordinary account is shut out. The mode is put
    // back right after the attempt, before the checks.
    fs::permissions(folder.dir, fs::perms::none);
    const std::string answer =
        asOrdinaryUser([&] { return writeHandIn(folder, handIn("Лесенка", "nobody")).error(); });
    fs::permissions(folder.dir, static_cast<fs::perms>(0755));
    EXPECT_EQ(answer, "Папка класса " + handInRoot(folder) + " недоступна: нет доступа");
    // The refused write leaves nothing under the hand-in root.
    EXPECT_EQ(temp.entryCount("класс/сдано"), 0u);
}

struct DamagedCase {
    const char* name;
    std::string text;
    const char* message;
};

// A valid header and number block that the damaged cases build on; a good file would add a blank
// line and then the program.
const std::string kGoodHeader =
    "kuzbrik hand-in 1\ntask: Лесенка\npupil: ivanov\ntime: 2026-12-15T09:41:07Z\n";
const std::string kGoodNumbers = "hints: 1\npassed: 6\ntotal: 8\n";

class DamagedHandInTest : public ClassFixture, public ::testing::WithParamInterface<DamagedCase> {};

// Each damaged text fails to parse with the path in its message. Written into the pupil's folder
// under a name that would sort as newest, it is still passed over for the good hand-in.
TEST_P(DamagedHandInTest, IsAnErrorAndPassedOverForTheLastGoodOne) {
    const DamagedCase& c = GetParam();
    const Result<HandIn> parsed = parseHandIn(c.text, "/класс/x.сдача");
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error().find("Файл сдачи /класс/x.сдача повреждён: "), std::string::npos)
        << parsed.error();
    EXPECT_NE(parsed.error().find(c.message), std::string::npos) << parsed.error();
    const std::string good = writeHandIn(folder, handIn("Лесенка", "ivanov")).value();
    temp.write("класс/сдано/ivanov/99991231T235959.000000000Z.Лесенка.h-1-x.сдача", c.text);
    EXPECT_EQ(newestHandIns(pupilFolder(folder, "ivanov")),
              (std::vector<std::pair<std::string, std::string>>{{"Лесенка", good}}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedHandInTest,
    ::testing::Values(
        DamagedCase{"empty", "", "файл оборван"},
        DamagedCase{"cut short", kGoodHeader + kGoodNumbers + "lines: 2\n\nначало\nкон", "файл оборван"},
        DamagedCase{"lines missing", kGoodHeader + kGoodNumbers + "lines: 3\n\nначало\nконец\n", "2 строк"},
        DamagedCase{"foreign kind", "kuzbrik hand-in 2\n" + kGoodNumbers + "\n",
                    "нет строки «kuzbrik hand-in 1»"},
        DamagedCase{"no blank line", kGoodHeader + kGoodNumbers, "нет пустой строки"},
        DamagedCase{"no colon", kGoodHeader + "hints 1\n\n", "строка 5: нет двоеточия"},
        DamagedCase{"key twice", kGoodHeader + kGoodNumbers + "hints: 2\n\n", "«hints» повторена"},
        DamagedCase{"no task",
                    "kuzbrik hand-in 1\npupil: ivanov\ntime: 2026-12-15T09:41:07Z\n" + kGoodNumbers + "\n",
                    "нет строки «task»"},
        DamagedCase{"no total", kGoodHeader + "hints: 1\npassed: 6\n\n", "нет строки «total»"},
        DamagedCase{"bad time", "kuzbrik hand-in 1\ntask: Л\npupil: i\ntime: вчера\n" + kGoodNumbers + "\n",
                    "время «вчера»"},
        DamagedCase{"pupil outside",
                    "kuzbrik hand-in 1\ntask: Л\npupil: ../x\ntime: 2026-12-15T09:41:07Z\n" + kGoodNumbers +
                        "\n",
                    "недопустимое имя ученика"},
        DamagedCase{"negative hints", kGoodHeader + "hints: -1\npassed: 6\ntotal: 8\n\n", "«hints» не число"},
        DamagedCase{"passed above total", kGoodHeader + "hints: 1\npassed: 9\ntotal: 8\n\n",
                    "больше, чем всех"},
        DamagedCase{"not UTF-8", kGoodHeader + kGoodNumbers + "\n\xCD\xE0\xF7\xE0\xEB\xEE\n",
                    "не в кодировке UTF-8"}),
    CaseName());

// Reading a file that does not exist fails with an error naming the path.
TEST(ReadHandInTest, MissingFileNamesIt) {
    const Result<HandIn> read = readHandIn("/nonexistent/x.сдача");
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("/nonexistent/x.сдача"), std::string::npos);
}

// handInTimeNow gives 20 characters, with T at index 10 and a final Z, and a header carrying it
// parses, so what it writes is a time the parser accepts.
TEST(HandInTimeTest, IsUtcToTheSecond) {
    const std::string now = handInTimeNow();
    ASSERT_EQ(now.size(), 20u);
    EXPECT_EQ(now[10], 'T');
    EXPECT_EQ(now.back(), 'Z');
    EXPECT_TRUE(
        parseHandIn("kuzbrik hand-in 1\ntask: Л\npupil: i\ntime: " + now + "\n" + kGoodNumbers + "\n", "x")
            .ok());
}

} // namespace
} // namespace kuzbrik::testing
