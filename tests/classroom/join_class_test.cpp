// A pupil joining a class: the own folder is made closed to others, and a folder of that name that is
// not the pupil's own, or that others may read, is never written into.
#include "class_fixture.h"

#include "as_ordinary_user.h"
#include "case_name.h"
#include "classroom/progress.h"

#include <unistd.h>

namespace kuzbrik::testing {
namespace {

using namespace kuzbrik::classroom;
namespace fs = std::filesystem;

using JoinClassTest = ClassFixture;

TEST_F(JoinClassTest, MakesTheOwnFolderClosedToOthersOnceAndAgain) {
    ::umask(022); // the mode must not depend on the umask
    const Result<std::string> joined = joinClass(folder, "ivanov");
    ASSERT_TRUE(succeeded(joined));
    EXPECT_EQ(joined.value(), pupilFolder(folder, "ivanov"));
    EXPECT_EQ(modeOf(joined.value()), 02770u);
    EXPECT_TRUE(succeeded(joinClass(folder, "ivanov")));
    EXPECT_TRUE(succeeded(joinClass(folder, "Петров Ваня")));
    temp.write("класс/сдано/записка.txt", "");
    temp.write("класс/сдано/.скрытая/x", "");
    EXPECT_EQ(pupilLogins(folder), (std::vector<std::string>{"ivanov", "Петров Ваня"}));
}

TEST_F(JoinClassTest, FolderOthersMayReadIsRefused) {
    ASSERT_TRUE(succeeded(joinClass(folder, "ivanov")));
    fs::permissions(pupilFolder(folder, "ivanov"), fs::perms::all);
    const Result<std::string> joined = joinClass(folder, "ivanov");
    ASSERT_FALSE(joined.ok());
    EXPECT_EQ(joined.error(), "Папку " + pupilFolder(folder, "ivanov") +
                                  " могут читать или менять другие ученики: попросите учителя её удалить");
    EXPECT_FALSE(writeHandIn(folder, handIn("Лесенка", "ivanov")).ok());
    EXPECT_TRUE(handInFiles(pupilFolder(folder, "ivanov")).empty());
}

TEST_F(JoinClassTest, NameThatIsNotAFolderIsRefused) {
    temp.write("класс/сдано/файл", "");
    fs::create_directory_symlink(temp.path(), temp.at("класс/сдано/ссылка"));
    for (const char* login : {"файл", "ссылка"}) {
        const Result<std::string> joined = joinClass(folder, login);
        ASSERT_FALSE(joined.ok()) << login;
        EXPECT_NE(joined.error().find("не папка"), std::string::npos) << joined.error();
    }
}

// Another pupil's folder: made here by root for another account, so this runs only as root; the
// joining pupil is an ordinary account that may make folders in сдано/ but not enter others'.
TEST_F(JoinClassTest, AnotherAccountsFolderIsRefused) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a folder that belongs to another account";
    }
    ASSERT_TRUE(succeeded(joinClass(folder, "nobody")));
    ASSERT_EQ(::chown(pupilFolder(folder, "nobody").c_str(), 0, 0), 0);
    const std::string answer = asOrdinaryUser([&] {
        const Result<std::string> joined = joinClass(folder, "nobody");
        const Result<std::string> own = joinClass(folder, "nobody2");
        return joined.error() + "|" + (own.ok() ? std::to_string(modeOf(own.value())) : own.error());
    });
    EXPECT_EQ(answer, "Папка " + pupilFolder(folder, "nobody") +
                          " принадлежит другому пользователю: попросите учителя её удалить|" +
                          std::to_string(02770));
}

// Root importing a pupil's earlier work makes the folder the pupil's own, so that the pupil can join.
TEST_F(JoinClassTest, FolderRootMakesForAnExistingAccountIsThatAccounts) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root makes folders for other accounts";
    }
    ASSERT_TRUE(succeeded(joinClass(folder, "nobody")));
    struct stat info {};
    ASSERT_EQ(::stat(pupilFolder(folder, "nobody").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(modeOf(pupilFolder(folder, "nobody")), 02770u);
    // What root hands in there is the pupil's too: the pupil reads it and keeps the progress copy.
    const HandIn imported = handIn("Лесенка", "nobody", 0, 1);
    const Result<std::string> written = writeHandIn(folder, imported);
    ASSERT_TRUE(succeeded(written));
    ASSERT_TRUE(succeeded(recordHandIn(folder, imported)));
    const std::string answer = asOrdinaryUser([&] {
        const HandIn own = handIn("Улитка", "nobody", 1, 4);
        return joinClass(folder, "nobody").error() + "|" + readHandIn(written.value()).error() + "|" +
               writeHandIn(folder, own).error() + "|" + recordHandIn(folder, own).error();
    });
    EXPECT_EQ(answer, "|||");
    EXPECT_EQ(progressFromHandIns(pupilFolder(folder, "nobody")).size(), 2u);
}

struct LoginCase {
    const char* name;
    std::string login;
};

class BadLoginTest : public ClassFixture, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(BadLoginTest, NameThatCouldLeaveTheClassIsRefused) {
    const Result<std::string> joined = joinClass(folder, GetParam().login);
    ASSERT_FALSE(joined.ok());
    EXPECT_NE(joined.error().find("не годится для имени папки"), std::string::npos) << joined.error();
    EXPECT_EQ(fs::directory_iterator(handInRoot(folder)), fs::directory_iterator());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadLoginTest,
                         ::testing::Values(LoginCase{"empty", ""}, LoginCase{"dot dot", ".."},
                                           LoginCase{"hidden", ".ivanov"}, LoginCase{"option", "-rf"},
                                           LoginCase{"slash", "../../etc"}, LoginCase{"line break", "a\nb"},
                                           LoginCase{"too long", std::string(65, 'a')}),
                         CaseName());

TEST_F(JoinClassTest, MissingShareIsNamed) {
    fs::remove_all(folder.dir);
    const Result<std::string> joined = joinClass(folder, "ivanov");
    ASSERT_FALSE(joined.ok());
    EXPECT_EQ(joined.error(), "Папка класса " + handInRoot(folder) + " недоступна: папка не найдена");
    EXPECT_FALSE(fs::exists(folder.dir));
}

} // namespace
} // namespace kuzbrik::testing
