/*
 * Tests the checks that tell whether a folder and the files in it can be read or written, and the
 * choice of working folder and save folder that rest on them. The fixture builds a tree in a
 * temporary folder, opens all of it, then takes every right from three folders and leaves three
 * files writable but unreadable. Each check runs through asOrdinaryUser and is compared by its
 * whole message, which names the first path that blocks it; an empty message means the check
 * passed.
 */
#include "files/folder_access.h"
#include "files/working_folder.h"

#include "as_ordinary_user.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

// Folders shared by several accounts, as a teacher may have left them. The closed ones are closed to
// their owner too, so that the refusals show whoever runs the test; root runs it as nobody.
class FolderAccess : public ::testing::Test {
protected:
    void SetUp() override {
        // The root gets 0755 so that the account running the checks can enter it.
        fs::permissions(root_.path(), fs::perms(0755));
        for (const char* file : {"open/usl/a.kzb", "open/programms/a.prg", "closed-home/класс/usl/a.kzb",
                                 "closed-class/usl/a.kzb", "mixed/usl/a.kzb", "mixed/usl/b.kzb",
                                 "mixed/pics/up.bmp", "mixed/programms/чужая.prg", "mixed/.kuzbrik-temp"}) {
            root_.write(file, "x");
        }
        for (const auto& entry : fs::recursive_directory_iterator(root_.path())) {
            // Everything is opened first, so only the entries closed next can block a check.
            fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0777) : fs::perms(0666));
        }
        for (const char* closed : {"closed-home", "closed-class", "mixed/pics"}) {
            // perms::none also removes the owner's rights, so the refusal shows even for the
            // account that made the folder.
            fs::permissions(root_.at(closed), fs::perms::none);
        }
        // Readable by nobody: a task file, another pupil's program and a temporary file.
        for (const char* closed : {"mixed/usl/b.kzb", "mixed/programms/чужая.prg", "mixed/.kuzbrik-temp"}) {
            // owner_write alone leaves no read right to anyone.
            fs::permissions(root_.at(closed), fs::perms::owner_write);
        }
    }

    std::string at(const std::string& relative) const { return root_.at(relative); }

    testing::TempFolder root_;
};

TEST_F(FolderAccess, NamesTheFolderOrFileThatCannotBeReadAndSaysSo) {
    struct Case {
        const char* what;
        // checkReadable and checkWritable share this signature, so each case picks one.
        Status (*check)(const std::string&);
        std::string folder;
        std::string error;
    };
    // In mixed the blocked entries are pics and usl/b.kzb; the unreadable program in programms and
    // .kuzbrik-temp are skipped, so the count is 2 and pics is the one named.
    const Case cases[] = {
        {"an open folder", checkReadable, at("open"), ""},
        {"a closed folder on the way: the closed one is named", checkReadable, at("closed-home/класс"),
         "папку " + at("closed-home") + " нельзя открыть: нет прав на чтение"},
        {"a closed class folder", checkReadable, at("closed-class"),
         "папку " + at("closed-class") + " нельзя открыть: нет прав на чтение"},
        {"closed files and folders inside; pupils' programs and temporaries are not looked at", checkReadable,
         at("mixed"),
         "папку " + at("mixed/pics") + " нельзя открыть: нет прав на чтение (всего таких файлов и папок: 2)"},
        {"a closed folder is not called unwritable", checkWritable, at("closed-class"),
         "папку " + at("closed-class") + " нельзя открыть: нет прав на чтение"},
        {"nor one whose way is closed", checkWritable, at("closed-home/класс"),
         "папку " + at("closed-home") + " нельзя открыть: нет прав на чтение"},
    };
    for (const Case& c : cases) {
        // error() of a passing Status is compared with the first case's empty string.
        EXPECT_EQ(asOrdinaryUser([&] { return c.check(c.folder).error(); }), c.error) << c.what;
    }
}

TEST_F(FolderAccess, AClosedClassFolderOpensTheUsersOwnInstead) {
    root_.write("share/kuzbrik/usl/Лесенка.kzb", "поле");
    // The share tree is opened for reading so the task set stays reachable.
    fs::permissions(root_.at("share"), fs::perms(0755));
    fs::permissions(root_.at("share/kuzbrik"), fs::perms(0755));
    fs::permissions(root_.at("share/kuzbrik/usl"), fs::perms(0755));
    fs::permissions(root_.at("share/kuzbrik/usl/Лесенка.kzb"), fs::perms(0644));
    fs::create_directories(at("users"));
    fs::permissions(at("users"), fs::perms(0777));
    // users/kuzbrik is not created; only its parent exists, open to all.
    const std::string user = at("users/kuzbrik");
    // The folder chosen and its notices, one a line.
    const auto choose = [&](const WorkingFolderRequest& request) {
        return asOrdinaryUser([&] {
            const WorkingFolder chosen = chooseWorkingFolder(request);
            std::string answer = chosen.folder;
            for (const std::string& notice : chosen.notices) {
                answer += "\n" + notice;
            }
            return answer;
        });
    };
    const std::string taskSet = at("share/kuzbrik");
    // A class folder that is closed, or whose way is closed, gives way to the user's folder, and
    // the notice names the closed folder; a readable folder with some closed entries is kept, with
    // a notice that counts them.
    EXPECT_EQ(choose({at("closed-class"), false, "", "", taskSet, user}),
              user + "\nПапка класса " + at("closed-class") + " недоступна: папку " + at("closed-class") +
                  " нельзя открыть: нет прав на чтение. Среда открыла вашу рабочую папку " + user + ".");
    EXPECT_EQ(choose({"", false, "", at("closed-home/класс"), taskSet, user}),
              user + "\nПапка класса " + at("closed-home/класс") + " недоступна: папку " + at("closed-home") +
                  " нельзя открыть: нет прав на чтение. Среда открыла вашу рабочую папку " + user + ".");
    EXPECT_EQ(choose({at("mixed"), false, "", "", taskSet, user}),
              at("mixed") + "\nНе все файлы рабочей папки можно прочитать: папку " + at("mixed/pics") +
                  " нельзя открыть: нет прав на чтение (всего таких файлов и папок: 2). Задачи, которым они "
                  "нужны, не загрузятся.");
}

TEST_F(FolderAccess, ProgramsAreSavedWhereTheyCanBeKept) {
    root_.write("class/programms/пример.prg", "x");
    root_.write("user/kuzbrik/programms/моя.prg", "x");
    root_.write("read-only-home/a", "x");
    for (const char* folder : {"class", "class/programms", "read-only-home"}) {
        // 0555 lets these be read and entered but nothing in them be created.
        fs::permissions(at(folder), fs::perms(0555));
    }
    for (const char* folder : {"user", "user/kuzbrik", "user/kuzbrik/programms"}) {
        fs::permissions(at(folder), fs::perms(0777));
    }
    struct Case {
        const char* what;
        std::string dataDir;
        std::string userFolder;
        std::string home;
        std::string folder;
    };
    // The cases trace the fallback: the class folder's programms when it is writable, then the
    // user's programms, then home, and when home is read-only too, the class programms once more.
    const Case cases[] = {
        {"a folder that can be written keeps its programs folder", at("open"), at("user/kuzbrik"), at("open"),
         at("open/programms")},
        {"a read-only class folder: the user's own programs folder", at("class"), at("user/kuzbrik"),
         at("open"), at("user/kuzbrik/programms")},
        {"no folder of the user's own: the home folder", at("class"), at("user/none"), at("open"),
         at("open")},
        {"nowhere to write: the class folder, whose save then says why", at("class"), at("user/none"),
         at("read-only-home"), at("class/programms")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(asOrdinaryUser([&] { return programSaveFolder(c.dataDir, c.userFolder, c.home); }),
                  c.folder)
            << c.what;
    }
}

} // namespace
} // namespace kuzbrik::testing
