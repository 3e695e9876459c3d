// Making a class folder (its layout, permissions and the class file) and opening one.
#include "class_fixture.h"

#include "as_ordinary_user.h"
#include "case_name.h"
#include "verify/task_for_check.h"

#include <grp.h>
#include <unistd.h>

namespace kuzbrik::testing {
namespace {

using namespace kuzbrik::classroom;
namespace fs = std::filesystem;

using ClassFolderTest = ClassFixture;

// The fixture made this class from the bundled data with two tasks, copied into the "задачи"
// folder inside the class folder, and the title comes from the folder's name.
TEST_F(ClassFolderTest, CopyHoldsOnlyTheChosenTasksInAWorkingFolderLayout) {
    EXPECT_EQ(folder.title, "класс");
    EXPECT_EQ(folder.tasks, (std::vector<std::string>{"Лесенка", "Улитка"}));
    EXPECT_EQ(folder.dataDir, temp.at("класс/задачи"));
    // Every listed file of the chosen tasks, and the shared pictures and files, must be a regular
    // file with mode 0644: readable by every account, writable only by its owner.
    for (const char* file :
         {"usl/Лесенка.kzb", "usl/Лесенка.goal", "usl/Лесенка.bgd", "usl/Лесенка.pic", "usl/Лесенка.usl",
          "usl/Улитка.kzb", "podskazki/Лесенка.pds", "podskazki/2-3-1.pds", "skazka/Лесенка.txt",
          "pics/kz1.bmp", "pics/kz5.bmp", "setka.bmp", "kuzbrik.opt"}) {
        EXPECT_TRUE(fs::is_regular_file(folder.dataDir + "/" + file)) << file;
        EXPECT_EQ(modeOf(folder.dataDir + "/" + file), 0644u) << file;
    }
    // The programs folder exists though nothing is copied into it. The task names read back from
    // the copy equal the chosen ones, and a task not chosen (Бумеранг) leaves none of its hint
    // files.
    EXPECT_TRUE(fs::is_directory(folder.dataDir + "/programms"));
    EXPECT_EQ(modeOf(folder.dataDir + "/usl"), 0755u);
    EXPECT_EQ(taskNames(folder.dataDir), folder.tasks);
    EXPECT_FALSE(fs::exists(folder.dataDir + "/podskazki/Бумеранг.pds"));
    // The copy holds enough for a chosen task to load for checking.
    EXPECT_TRUE(loadTaskForCheck(folder.dataDir, "Улитка").ok);
}

TEST_F(ClassFolderTest, HandInFolderIsOpenForMakingFoldersButNotForListing) {
    // 03773 is setgid and sticky over rwx for owner and group and write-and-search for others. Any
    // account can make its own folder inside but cannot list the others, the sticky bit keeps an
    // account from removing another's entries, and setgid hands the folder's group on to what is
    // made inside.
    EXPECT_EQ(modeOf(handInRoot(folder)), 03773u);
    struct stat info {};
    ASSERT_EQ(::stat(handInRoot(folder).c_str(), &info), 0);
    EXPECT_EQ(info.st_gid, ::getegid());
    // The class folder and its class file are readable by all but writable only by the owner.
    EXPECT_EQ(modeOf(folder.dir), 0755u);
    EXPECT_EQ(modeOf(folder.dir + "/класс.txt"), 0644u);
}

TEST_F(ClassFolderTest, ClassFileReadsBackAsMade) {
    // The expected text gives the class file's format: a fixed first line, then "key: value"
    // lines, tasks as a folder name relative to the class folder, and one "task" line per task in
    // order.
    const Result<ClassFolder> opened = openClass(folder.dir);
    ASSERT_TRUE(succeeded(opened));
    EXPECT_EQ(opened.value().title, folder.title);
    EXPECT_EQ(opened.value().dataDir, folder.dataDir);
    EXPECT_EQ(opened.value().tasks, folder.tasks);
    EXPECT_EQ(TempFolder::read(folder.dir + "/класс.txt"),
              "kuzbrik class 1\ntitle: класс\ntasks: задачи\ntask: Лесенка\ntask: Улитка\n");
}

// copyTasks false makes the class refer to the data folder instead of copying it, so no "задачи"
// folder appears. The title loses its surrounding blanks, and with no tasks named every task of
// the data folder is taken.
TEST_F(ClassFolderTest, ReferringClassPointsAtTheWorkingFolderAndCopiesNothing) {
    ClassInitOptions options;
    options.dataDir = bundledData();
    options.copyTasks = false;
    options.title = "  5 Б ";
    const Result<ClassFolder> made = createClass(temp.at("ссылка"), options);
    ASSERT_TRUE(succeeded(made));
    EXPECT_FALSE(fs::exists(temp.at("ссылка/задачи")));
    EXPECT_EQ(made.value().title, "5 Б");
    EXPECT_EQ(made.value().tasks, taskNames(bundledData())); // all of them, sorted
    const Result<ClassFolder> opened = openClass(temp.at("ссылка"));
    ASSERT_TRUE(succeeded(opened));
    // The reopened data folder is the bundled data's absolute, normalized path. The hand-in folder
    // gets the same 03773 mode as in a copying class.
    EXPECT_EQ(fs::path(opened.value().dataDir), fs::absolute(bundledData()).lexically_normal());
    EXPECT_EQ(opened.value().tasks, made.value().tasks);
    EXPECT_EQ(modeOf(temp.at("ссылка/сдано")), 03773u);
}

// One refused creation. A non-empty dataDir is taken under the test's temporary folder, where
// nothing of that name is made. message is a piece the error must contain.
struct InitCase {
    const char* name;
    std::vector<std::string> tasks;
    std::string dataDir; // relative to the bundled data's parent; empty: the bundled data
    std::string group;
    const char* message;
};

class InitErrorTest : public ClassFixture, public ::testing::WithParamInterface<InitCase> {};

// Every refusal starts with the same prefix naming the target folder, and the target must not
// exist afterwards, not even half made.
TEST_P(InitErrorTest, RefusesAndLeavesNoFolderBehind) {
    const InitCase& c = GetParam();
    ClassInitOptions options;
    options.dataDir = c.dataDir.empty() ? bundledData() : temp.at(c.dataDir);
    options.tasks = c.tasks;
    options.group = c.group;
    const Result<ClassFolder> made = createClass(temp.at("новый"), options);
    ASSERT_FALSE(made.ok());
    EXPECT_NE(made.error().find("Не удалось создать класс в папке " + temp.at("новый") + ": "),
              std::string::npos)
        << made.error();
    EXPECT_NE(made.error().find(c.message), std::string::npos) << made.error();
    EXPECT_FALSE(fs::exists(temp.at("новый")));
}

// The cases cover a task the data lacks, a task named twice, a data folder that does not exist,
// and a group name no account is in.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitErrorTest,
    ::testing::Values(
        InitCase{"unknown task", {"Лесенка", "Нет такой"}, "", "", "нет задачи Нет такой"},
        InitCase{"task named twice", {"Лесенка", "Лесенка"}, "", "", "названа дважды"},
        InitCase{"missing data folder", {}, "нет", "", "нет"},
        InitCase{"unknown group", {}, "", "нет-такой-группы-учителей", "группа нет-такой-группы-учителей"}),
    CaseName());

// Creating over a folder that already holds a class is refused, and neither its class file nor its
// copied tasks are touched.
TEST_F(ClassFolderTest, FolderThatHoldsAClassIsRefusedAndKept) {
    ClassInitOptions options;
    options.dataDir = bundledData();
    const std::string before = TempFolder::read(folder.dir + "/класс.txt");
    const Result<ClassFolder> again = createClass(folder.dir, options);
    ASSERT_FALSE(again.ok());
    EXPECT_NE(again.error().find("уже есть класс"), std::string::npos) << again.error();
    EXPECT_EQ(TempFolder::read(folder.dir + "/класс.txt"), before);
    EXPECT_TRUE(fs::is_directory(folder.dataDir + "/usl"));
}

// A folder that exists but holds no class file is accepted: the foreign file survives, and the
// class opens afterwards.
TEST_F(ClassFolderTest, ExistingFolderWithOtherFilesGetsTheClassAndKeepsThem) {
    temp.write("готовая/заметки.txt", "план урока");
    ClassInitOptions options;
    options.dataDir = bundledData();
    options.tasks = {"Улитка"};
    ASSERT_TRUE(succeeded(createClass(temp.at("готовая"), options)));
    EXPECT_EQ(TempFolder::read(temp.at("готовая/заметки.txt")), "план урока");
    EXPECT_TRUE(succeeded(openClass(temp.at("готовая"))));
}

// A copy that fails half-way (a file the account may not read) removes what it made, and a group the
// account is not in is refused; run as an ordinary account, since root reads and joins everything.
TEST_F(ClassFolderTest, HalfMadeClassIsRemovedAndForeignGroupRefused) {
    // The copied data holds one goal file with no permissions at all, so an ordinary account fails
    // to read it part way through the copy. The data folder itself is opened to all so that
    // account can reach it.
    fs::copy(bundledData(), temp.at("данные"), fs::copy_options::recursive);
    fs::permissions(temp.at("данные/usl/Улитка.goal"), fs::perms::none);
    fs::permissions(temp.at("данные"), fs::perms::all);
    // Both outcomes come back as one string joined by "|", with each exists written as 0 or 1.
    const std::string answer = asOrdinaryUser([&] {
        ClassInitOptions options;
        options.dataDir = temp.at("данные");
        options.tasks = {"Лесенка", "Улитка"};
        const Result<ClassFolder> copy = createClass(temp.at("половина"), options);
        options.tasks = {"Лесенка"};
        // The group of gid 0, by name when the system has one, which the ordinary account is taken
        // not to be in.
        options.group = ::getgrgid(0) != nullptr ? ::getgrgid(0)->gr_name : "root";
        const Result<ClassFolder> group = createClass(temp.at("чужая"), options);
        return copy.error() + "|" + std::to_string(fs::exists(temp.at("половина"))) + "|" + group.error() +
               "|" + std::to_string(fs::exists(temp.at("чужая")));
    });
    // The first error names the unreadable file, and the following 0 shows the half-made folder
    // was removed. The final "|0" shows the refused group left no folder either.
    EXPECT_NE(answer.find("Улитка.goal: нет доступа|0|"), std::string::npos) << answer;
    EXPECT_NE(answer.find("вы не состоите в группе"), std::string::npos) << answer;
    EXPECT_TRUE(answer.ends_with("|0")) << answer;
}

// A class file's text, or nullptr to remove it, and a piece the error must hold.
struct OpenCase {
    const char* name;
    const char* text; // nullptr: no class file at all
    const char* message;
};

class OpenErrorTest : public ClassFixture, public ::testing::WithParamInterface<OpenCase> {};

// The fixture's class file is removed and, unless text is null, written again with the case's
// text. Every error must also name the class folder.
TEST_P(OpenErrorTest, SaysWhatIsWrongWithTheClassFile) {
    const OpenCase& c = GetParam();
    fs::remove(folder.dir + "/класс.txt");
    if (c.text != nullptr) {
        temp.write("класс/класс.txt", c.text);
    }
    const Result<ClassFolder> opened = openClass(folder.dir);
    ASSERT_FALSE(opened.ok());
    EXPECT_NE(opened.error().find(c.message), std::string::npos) << opened.error();
    EXPECT_NE(opened.error().find(folder.dir), std::string::npos) << opened.error();
}

// The expected errors trace the reader's checks: an exact first line, a colon on every later line,
// a required "tasks" line, at least one task, no repeated task (the line number is that of the
// repeat), and no path in a task name.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenErrorTest,
    ::testing::Values(
        OpenCase{"no class file", nullptr, "нет класса: нет файла класс.txt"},
        OpenCase{"empty file", "", "повреждён: файл пуст"},
        OpenCase{"foreign first line", "kuzbrik class 7\n", "строка 1: нет строки «kuzbrik class 1»"},
        OpenCase{"line without colon", "kuzbrik class 1\ntitle 5 Б\n", "строка 2: нет двоеточия"},
        OpenCase{"no tasks folder", "kuzbrik class 1\ntitle: 5\ntask: Лесенка\n", "нет строки «tasks»"},
        OpenCase{"no task", "kuzbrik class 1\ntitle: 5\ntasks: задачи\n", "нет ни одной задачи"},
        OpenCase{"task twice", "kuzbrik class 1\ntitle: 5\ntasks: задачи\ntask: А\ntask: А\n",
                 "строка 5: задача А"},
        OpenCase{"task with slash", "kuzbrik class 1\ntitle: 5\ntasks: задачи\ntask: ../А\n",
                 "недопустимое имя"}),
    CaseName());

// No fixture here: a folder that does not exist gives this whole message exactly.
TEST(OpenClassTest, MissingFolderIsNamed) {
    const Result<ClassFolder> opened = openClass("/nonexistent/класс");
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error(), "Папка класса /nonexistent/класс недоступна: папка не найдена");
}

// Unknown keys are passed over, CRLF line ends are accepted, and an absolute tasks folder is kept
// as written rather than joined to the class folder.
TEST_F(ClassFolderTest, OlderReadersPassOverKeysTheyDoNotKnow) {
    temp.write("класс/класс.txt",
               "kuzbrik class 1\r\ntitle: 5 Б\r\ncolour: red\r\ntasks: /srv/задачи\r\ntask: А\r\n");
    const Result<ClassFolder> opened = openClass(folder.dir);
    ASSERT_TRUE(succeeded(opened));
    EXPECT_EQ(opened.value().title, "5 Б");
    EXPECT_EQ(opened.value().dataDir, "/srv/задачи");
    EXPECT_EQ(opened.value().tasks, std::vector<std::string>{"А"});
}

// This class file is not UTF-8 and has no blank after its colons, yet it must read to the same
// UTF-8 title and task names. A relative tasks folder is joined to the class folder.
TEST_F(ClassFolderTest, ClassFileEditedInWindows1251WithoutBlanksReads) {
    temp.write("класс/класс.txt",
               "kuzbrik class 1\ntitle:5 \xC1\ntasks:\xE7\xE0\xE4\xE0\xF7\xE8\ntask:\xC0\n");
    const Result<ClassFolder> opened = openClass(folder.dir);
    ASSERT_TRUE(succeeded(opened));
    EXPECT_EQ(opened.value().title, "5 Б");
    EXPECT_EQ(opened.value().dataDir, folder.dir + "/задачи");
    EXPECT_EQ(opened.value().tasks, std::vector<std::string>{"А"});
}

} // namespace
} // namespace kuzbrik::testing
