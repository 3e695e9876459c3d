// What every save of ours promises beyond writing the bytes: a write-protected file stays, new files
// follow the umask (the password file is the user's alone), and the temporary files of killed saves
// are cleared away without touching anyone else's files.
#include "files/footer_file.h"
#include "files/hint_file.h"
#include "files/options_file.h"
#include "files/password_file.h"
#include "files/program_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <utime.h>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

struct Saver {
    const char* name;
    const char* file;
    std::function<Status(const std::string&)> save;
};

const Saver kSavers[] = {
    {"program", "a.prg",
     [](const std::string& path) {
         return writeProgramFile(path, {"начало", "конец"});
     }},
    {"hint", "a.pds",
     [](const std::string& path) {
         return writeHintFile(path, {"начало", "конец"});
     }},
    {"options", "kuzbrik.opt",
     [](const std::string& path) {
         return writeOptionsFile(path, {35, 8000000});
     }},
    {"password", "3-2-1.pds",
     [](const std::string& path) {
         return writePasswordFile(path, "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA");
     }},
};

mode_t modeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Sets the umask for one scope.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

// A rename needs only the folder's permission, so a file marked read-only used to be replaced.
TEST(Saving, WriteProtectedFileIsNotReplaced) {
    for (const Saver& saver : kSavers) {
        SCOPED_TRACE(saver.name);
        testing::TempFolder folder;
        const std::string path = folder.write(saver.file, "old\r\n");
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        const Status written = saver.save(path);
        EXPECT_FALSE(written.ok());
        EXPECT_EQ(written.error(), "Не удалось записать файл " + path + ": файл защищён от записи");
        EXPECT_EQ(testing::TempFolder::read(path), "old\r\n");
        EXPECT_EQ(modeOf(path), 0444U);
        EXPECT_EQ(folder.entryCount(), 1U) << "no temporary left";
    }
}

TEST(Saving, NewFilesFollowTheUmaskAndThePasswordIsNeverReadableByOthers) {
    struct Case {
        mode_t umask;
        mode_t shared;   // a new program, hint or options file
        mode_t password; // a new password file
    };
    const Case cases[] = {{022, 0644, 0600}, {077, 0600, 0600}, {002, 0664, 0600}, {0, 0666, 0600}};
    for (const Case& c : cases) {
        const Umask mask(c.umask);
        for (const Saver& saver : kSavers) {
            SCOPED_TRACE(std::string(saver.name) + " with umask 0" + std::to_string(c.umask));
            testing::TempFolder folder;
            const std::string path = folder.at(saver.file);
            ASSERT_TRUE(saver.save(path).ok());
            const bool password = std::string(saver.name) == "password";
            EXPECT_EQ(modeOf(path), password ? c.password : c.shared);
        }
    }
    // A replaced file keeps its permissions; an old password file readable by all is made private.
    testing::TempFolder folder;
    const std::string program = folder.write("a.prg", "old");
    const std::string password = folder.write("3-2-1.pds", "old");
    ASSERT_EQ(::chmod(program.c_str(), 0640), 0);
    ASSERT_EQ(::chmod(password.c_str(), 0644), 0);
    ASSERT_TRUE(kSavers[0].save(program).ok());
    ASSERT_TRUE(kSavers[3].save(password).ok());
    EXPECT_EQ(modeOf(program), 0640U);
    EXPECT_EQ(modeOf(password), 0600U);
}

// Only the temporaries of saves whose process has gone (or that are older than any save) go.
TEST(Saving, StaleTemporariesOfOursAreRemovedAndNothingElse) {
    testing::TempFolder folder;
    const std::string livePid = std::to_string(::getpid());
    const std::string deadPid = "2147483646"; // beyond any process id Linux hands out
    const std::vector<std::string> stale = {
        ".a.prg.kuzbrik-" + deadPid + "-Ab3dE9.tmp", ".other.prg.kuzbrik-" + deadPid + "-zzzzzz.tmp",
        ".b.prg.kuzbrik-" + livePid + "-oldoId.tmp", // made old below
    };
    const std::vector<std::string> kept = {
        ".a.prg.kuzbrik-" + livePid + "-Ab3dE9.tmp",  // a save going on now
        "a.prg.tmpAb3dE9",                            // not our naming
        "notes.kuzbrik-" + deadPid + "-Ab3dE9.tmp",   // not hidden
        ".a.prg.kuzbrik-" + deadPid + "-Ab3dE.tmp",   // five letters
        ".a.prg.kuzbrik-x" + deadPid + "-Ab3dE9.tmp", // not a number
        ".a.prg.kuzbrik-" + deadPid + "-Ab3dE9.tmp.bak",
        "a.prg",
    };
    for (const std::string& name : stale) {
        folder.write(name, "x");
    }
    for (const std::string& name : kept) {
        folder.write(name, "x");
    }
    const std::string old = folder.at(stale[2]);
    const utimbuf twoHoursAgo{std::time(nullptr) - 7200, std::time(nullptr) - 7200};
    ASSERT_EQ(::utime(old.c_str(), &twoHoursAgo), 0);
    fs::create_directory(folder.at(".c.prg.kuzbrik-" + deadPid + "-Ab3dE9.tmp")); // a folder is not ours

    ASSERT_TRUE(writeProgramFile(folder.at("a.prg"), {"начало"}).ok());
    for (const std::string& name : stale) {
        EXPECT_FALSE(fs::exists(folder.at(name))) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(fs::exists(folder.at(name))) << name;
    }
    EXPECT_EQ(folder.entryCount(), kept.size() + 1);
}

// A hint must never take the place of the password or the footer that share its folder: a teacher
// saving the hint of a task named 3-2-1 used to lock himself out.
TEST(Saving, HintsNeverReplaceThePasswordOrTheFooter) {
    testing::TempFolder folder;
    const std::string data = folder.path();
    folder.write("podskazki/3-2-1.pds", "password\r\n");
    folder.write("podskazki/2-3-1.pds", "footer\r\n");
    EXPECT_EQ(hintFilePath(data, "3-2-1"), std::nullopt);
    EXPECT_EQ(hintFilePath(data, "2-3-1"), std::nullopt);
    EXPECT_EQ(checkHintName("3-2-1").error(),
              "у задачи \"3-2-1\" подсказка совпала бы с файлом пароля podskazki/3-2-1.pds");
    EXPECT_EQ(checkHintName("2-3-1").error(),
              "у задачи \"2-3-1\" подсказка совпала бы с файлом нижней строки окна podskazki/2-3-1.pds");
    EXPECT_EQ(passwordFilePath(data), folder.at("podskazki/3-2-1.pds"));
    EXPECT_EQ(footerFilePath(data), folder.at("podskazki/2-3-1.pds"));
    // Ordinary tasks keep their hints where the older program looks for them.
    EXPECT_EQ(hintFilePath(data, "1-2-3"), folder.at("podskazki/1-2-3.pds"));
    EXPECT_EQ(hintFilePath(data, "3-2-1 "), folder.at("podskazki/3-2-1 .pds"));
    EXPECT_TRUE(checkHintName("1-2-3").ok());
}

} // namespace
} // namespace kuzbrik::testing
