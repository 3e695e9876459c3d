/*
 * Tests how a working folder is seeded from an installed read-only task set, checked for
 * writability and chosen. makeTaskSet builds a small read-only tree under a temporary root.
 * seedWorkingFolder copies that tree and reports through Result<bool> whether this call did the
 * copy. checkWritable returns an empty error or names the folder that cannot be written.
 * chooseWorkingFolder turns a request into a folder, a writable flag and user-facing notices.
 * Permission checks run inside asOrdinaryUser, and the folders they must pass are opened to
 * everyone.
 */
#include "files/working_folder.h"

#include "as_ordinary_user.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

// A small installed task set whose files and folders are read-only, as under /usr/share.
std::string makeTaskSet(const testing::TempFolder& root) {
    // Files are written first and permissions are stripped afterwards. The task set folder itself
    // gets 0555 after the loop because the recursive iterator visits only what lies below it.
    root.write("share/kuzbrik/usl/Лесенка.kzb", "поле");
    root.write("share/kuzbrik/programms/пример.prg", "начало\nконец\n");
    root.write("share/kuzbrik/kuzbrik.opt", "4\r\n8000000\r\n");
    const std::string taskSet = root.at("share/kuzbrik");
    for (const auto& entry : fs::recursive_directory_iterator(taskSet)) {
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0555) : fs::perms(0444));
    }
    fs::permissions(taskSet, fs::perms(0555));
    return taskSet;
}

TEST(WorkingFolder, FirstStartCopiesTheTaskSetAndMakesItWritable) {
    testing::TempFolder root;
    const std::string taskSet = makeTaskSet(root);
    const std::string folder = root.at("home/.local/share/kuzbrik");

    // The destination's parent folders do not exist yet, so seeding must create them.
    const Result<bool> result = seedWorkingFolder(taskSet, folder);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_TRUE(result.value()) << "seeded by this call";
    EXPECT_EQ(testing::TempFolder::read(folder + "/programms/пример.prg"), "начало\nконец\n");
    EXPECT_EQ(testing::TempFolder::read(folder + "/kuzbrik.opt"), "4\r\n8000000\r\n");
    EXPECT_TRUE(fs::exists(folder + "/usl/Лесенка.kzb"));
    // The copy must not keep the source's 0555 and 0444 modes. The folder, a subfolder and a
    // copied file must each be writable by the owner.
    for (const std::string& path : {folder, folder + "/usl", folder + "/usl/Лесенка.kzb"}) {
        EXPECT_NE(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none) << path;
    }
    // Nothing is left beside it: the copy was renamed into place.
    EXPECT_EQ(root.entryCount("home/.local/share"), 1u);
}

TEST(WorkingFolder, AFolderInUseIsNeverSeededAgain) {
    testing::TempFolder root;
    const std::string taskSet = makeTaskSet(root);
    const std::string folder = root.at("user");
    ASSERT_TRUE(seedWorkingFolder(taskSet, folder).ok());
    // The pupil changed one file, deleted another and added a third.
    root.write("user/kuzbrik.opt", "2\r\n100\r\n");
    fs::remove(folder + "/programms/пример.prg");
    root.write("user/programms/моя.prg", "начало\nвверх 1\nконец\n");

    // A folder that already has contents counts as in use. The second call reports false and
    // leaves the pupil's edits, deletions and additions as they are.
    const Result<bool> again = seedWorkingFolder(taskSet, folder);
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_FALSE(again.value()) << "not seeded again";
    EXPECT_EQ(testing::TempFolder::read(folder + "/kuzbrik.opt"), "2\r\n100\r\n");
    EXPECT_FALSE(fs::exists(folder + "/programms/пример.prg"));
    EXPECT_TRUE(fs::exists(folder + "/programms/моя.prg"));
}

TEST(WorkingFolder, AnEmptyFolderIsSeededAndAFailureLeavesNothingBehind) {
    testing::TempFolder root;
    const std::string taskSet = makeTaskSet(root);
    fs::create_directories(root.at("empty"));
    const Result<bool> intoEmpty = seedWorkingFolder(taskSet, root.at("empty"));
    EXPECT_TRUE(intoEmpty.ok() && intoEmpty.value()) << intoEmpty.error();
    EXPECT_TRUE(fs::exists(root.at("empty/usl/Лесенка.kzb")));

    // A regular file where the parent folder should be makes creation fail. The message names the
    // target folder and gives the not-a-folder reason.
    root.write("blocked", "a file where the folder's parent should be");
    const Result<bool> blocked = seedWorkingFolder(taskSet, root.at("blocked/kuzbrik"));
    EXPECT_FALSE(blocked.ok());
    EXPECT_EQ(blocked.error(),
              "не удалось создать рабочую папку " + root.at("blocked/kuzbrik") + ": это не папка");

    // A task set that does not exist fails with its path in the message, and the destination is
    // not created.
    const Result<bool> noTaskSet = seedWorkingFolder(root.at("nowhere"), root.at("fresh"));
    EXPECT_FALSE(noTaskSet.ok());
    EXPECT_NE(noTaskSet.error().find(root.at("nowhere")), std::string::npos) << noTaskSet.error();
    EXPECT_FALSE(fs::exists(root.at("fresh")));
}

TEST(WorkingFolder, SaysWhichFolderCannotBeWrittenAndWhy) {
    testing::TempFolder root;
    // The root is opened for traversal by others so that checks run as an ordinary user can reach
    // the folders below it.
    fs::permissions(root.path(), fs::perms(0755));
    root.write("open/programms/a.prg", "");
    root.write("class/programms/a.prg", "");
    root.write("class/PODSKAZKI/a.pds", "");
    root.write("locked/programms/a.prg", "");
    // Open to everyone (the check may run as nobody), but for the folders that are locked.
    for (const char* open : {"open", "open/programms", "class", "class/programms"}) {
        fs::permissions(root.at(open), fs::perms(0777));
    }
    fs::permissions(root.at("class/PODSKAZKI"), fs::perms(0555));
    fs::permissions(root.at("locked"), fs::perms(0555));

    // An empty error string means the folder passed the check.
    EXPECT_EQ(asOrdinaryUser([&] { return checkWritable(root.at("open")).error(); }), "");
    EXPECT_EQ(asOrdinaryUser([&] { return checkWritable(root.at("locked")).error(); }),
              "в папку " + root.at("locked") + " нельзя записывать: нет прав на запись");
    // The class folder itself is writable, but the message names its read-only PODSKAZKI
    // subfolder, so the check must look into subfolders as well.
    EXPECT_EQ(asOrdinaryUser([&] { return checkWritable(root.at("class")).error(); }),
              "в папку " + root.at("class/PODSKAZKI") + " нельзя записывать: нет прав на запись");
    // A folder that does not exist is checked directly, without switching user, and gets its own
    // reason.
    EXPECT_EQ(checkWritable(root.at("gone")).error(),
              "в папку " + root.at("gone") + " нельзя записывать: такой папки нет");
    // The test leaves no file behind in the folders it could write.
    EXPECT_EQ(root.entryCount("open"), 1u);
}

// Each request gives, in order: an explicit folder, a build flag, the current folder, the class
// folder setting, the task set and the user's own folder.
TEST(WorkingFolder, ChoosesTheFolderInItsOrder) {
    testing::TempFolder root;
    const std::string taskSet = makeTaskSet(root);
    fs::create_directories(root.at("class"));
    fs::create_directories(root.at("given"));
    fs::create_directories(root.at("current"));
    root.write("file", "");
    struct Case {
        const char* what;
        WorkingFolderRequest request;
        std::string folder;
        bool writable;
        std::size_t notices;
    };
    const std::string user = root.at("user/kuzbrik");
    // The expected precedence is: an explicit folder, then the current folder when the build flag
    // is set, then the class folder, then the user's folder, and last the task set, read-only. A
    // class folder that is gone adds one notice, and so does a user folder that cannot be created.
    const Case cases[] = {
        {"--data wins over everything",
         {root.at("given"), true, root.at("current"), root.at("class"), taskSet, user},
         root.at("given"),
         true,
         0},
        {"the build folder keeps its current folder",
         {"", true, root.at("current"), root.at("class"), taskSet, user},
         root.at("current"),
         true,
         0},
        {"the teacher's class folder",
         {"", false, root.at("current"), root.at("class"), taskSet, user},
         root.at("class"),
         true,
         0},
        {"a class folder that is gone: the user's own, with a notice",
         {"", false, root.at("current"), root.at("gone"), taskSet, user},
         user,
         true,
         1},
        {"no setting: the user's own", {"", false, root.at("current"), "", taskSet, user}, user, true, 0},
        {"no user folder can be made: the task set, read-only",
         {"", false, root.at("current"), "", taskSet, root.at("file/kuzbrik")},
         taskSet,
         false,
         1},
    };
    for (const Case& c : cases) {
        const WorkingFolder chosen = chooseWorkingFolder(c.request);
        EXPECT_EQ(chosen.folder, c.folder) << c.what;
        EXPECT_EQ(chosen.writable, c.writable) << c.what;
        EXPECT_EQ(chosen.notices.size(), c.notices) << c.what;
    }
    // The cases that chose the user's folder must have seeded it from the task set.
    EXPECT_TRUE(fs::exists(user + "/usl/Лесенка.kzb"));
}

TEST(WorkingFolder, AReadOnlyFolderGivesOneMessageNamingIt) {
    testing::TempFolder root;
    fs::permissions(root.path(), fs::perms(0755));
    root.write("class/usl/Лесенка.kzb", "");
    fs::permissions(root.at("class"), fs::perms(0555));
    const std::string message = asOrdinaryUser([&] {
        // Only the explicit folder is given, and it is read-only. The result must therefore be
        // non-writable with exactly one notice; any other outcome returns "writable", so the
        // comparison below fails.
        const WorkingFolder chosen = chooseWorkingFolder({root.at("class"), false, "", "", "", ""});
        return chosen.writable || chosen.notices.size() != 1 ? std::string("writable")
                                                             : chosen.notices.front();
    });
    EXPECT_EQ(message, "Среда работает только для чтения: в папку " + root.at("class") +
                           " нельзя записывать: нет прав на запись. Задачи можно загружать и выполнять, но "
                           "программы, подсказки и настройки в этой папке не сохранятся; программу сохраните "
                           "в другую папку.");
}

} // namespace
} // namespace kuzbrik::testing
