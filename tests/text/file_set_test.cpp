// Several files saved as one, and the recovery of a save killed at each of its steps: the journal a
// killed save leaves is written here by hand, as each step leaves it.
#include "text/file_set.h"

#include "dead_process.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

// Every path under folder, relative to it and folders included, sorted so that comparisons do not
// depend on the order the directory lists them in.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(fs::relative(entry.path(), folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileSet, WritesEveryFileKeepsPermissionsAndLeavesNothingElse) {
    const TempFolder folder;
    const std::string old = folder.write("a/one.txt", "old one");
    // An unusual mode that the save must carry over to the replaced file.
    fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Folder b does not exist yet, so the set fails; the checks after it show that a/one.txt was
    // not touched and that no temporary or journal was left.
    EXPECT_FALSE(writeFileSet(folder.path(), {{old, "a/one.txt", "new one"},
                                              {folder.at("b/two.txt"), "b/two.txt", "new two"}})
                     .ok())
        << "a missing folder is the caller's to make";
    EXPECT_EQ(TempFolder::read(old), "old one");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"a", "a/one.txt"}));
    fs::create_directories(folder.at("b"));
    const Status saved = writeFileSet(
        folder.path(), {{old, "a/one.txt", "new one"}, {folder.at("b/two.txt"), "b/two.txt", "new two"}});
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(TempFolder::read(old), "new one");
    EXPECT_EQ(TempFolder::read(folder.at("b/two.txt")), "new two");
    // Masking with perms::all drops any bits outside the permission set before the comparison.
    EXPECT_EQ(fs::status(old).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"a", "a/one.txt", "b", "b/two.txt"}));
}

TEST(FileSet, AFileThatMayNotBeReplacedStopsTheWholeSet) {
    const TempFolder folder;
    const std::string one = folder.write("one.txt", "old one");
    const std::string two = folder.write("two.txt", "old two");
    // A read-only file, and below a folder under a file's name: two different targets that cannot
    // be replaced.
    fs::permissions(two, fs::perms::owner_read);
    fs::create_directories(folder.at("three.txt"));
    // Each blocked target must fail the whole set, name itself in the message, leave one.txt old
    // and leave just one.txt, two.txt and three.txt.
    for (const char* blocked : {"two.txt", "three.txt"}) {
        const Status saved =
            writeFileSet(folder.path(), {{one, "one.txt", "new"}, {folder.at(blocked), blocked, "new"}});
        ASSERT_FALSE(saved.ok());
        EXPECT_NE(saved.error().find(std::string("файл ") + blocked + " не записан"), std::string::npos)
            << saved.error();
        EXPECT_EQ(TempFolder::read(one), "old one");
        EXPECT_EQ(folder.entryCount(), 3U) << "no temporary and no journal left";
    }
    fs::permissions(two, fs::perms::owner_write, fs::perm_options::add);
}

// What a save killed at each step leaves, and what the next start makes of it.
TEST(FileSet, RecoveryFinishesASavedSetAndUndoesAPendingOne) {
    struct Case {
        const char* name;
        const char* journalSuffix;
        bool firstRenamed; // the first temporary was already renamed over its file
        bool complete;     // the journal's last line is there
        bool ownerAlive;
        const char* one; // what the files hold after the recovery
        const char* two;
        // 3 is one.txt, sub and sub/two.txt. With a live owner, recovery leaves everything, so 6
        // also counts the two temporaries and the journal.
        std::size_t entriesLeft; // one.txt, sub and sub/two.txt, and what is left over
    };
    const Case cases[] = {
        {"killed before the commit", ".pending", false, true, false, "old one", "old two", 3},
        {"killed writing the pending journal", ".pending", false, false, false, "old one", "old two", 3},
        {"killed after the commit", ".journal", false, true, false, "new one", "new two", 3},
        {"killed between the renames", ".journal", true, true, false, "new one", "new two", 3},
        {"the save is still running", ".journal", false, true, true, "old one", "old two", 6},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        folder.write("one.txt", "old one");
        folder.write("sub/two.txt", "old two");
        // A live owner is this very process; deadProcess gives a pid that no longer runs. Only the
        // live case expects the files untouched.
        const pid_t owner = c.ownerAlive ? ::getpid() : deadProcess();
        // The pid and a fixed suffix form the id from which the temporary and journal names are
        // built.
        const std::string id = std::to_string(owner) + "-abcdef";
        const std::string partOne = ".one.txt.kuzbrik-" + id + ".part";
        const std::string partTwo = "sub/.two.txt.kuzbrik-" + id + ".part";
        // A header, the host and pid lines, then one tab-separated line per file: byte count,
        // temporary and target. Both counts are 7, the length of "new one" and of "new two".
        std::string journal = "kuzbrik file set\nhost " + hostName() + "\npid " + std::to_string(owner) +
                              "\nfile\t7\t" + partOne + "\tone.txt\nfile\t7\t" + partTwo + "\tsub/two.txt\n";
        // An incomplete journal breaks off inside its next word, where a kill during writing would
        // leave it.
        journal += c.complete ? "end\n" : "fi";
        folder.write(".kuzbrik-set-" + id + c.journalSuffix, journal);
        // Once the first rename has happened, the new bytes sit in one.txt and its temporary is
        // gone.
        folder.write(c.firstRenamed ? "one.txt" : partOne, "new one");
        folder.write(partTwo, "new two");

        const Status recovered = recoverFileSets(folder.path());
        ASSERT_TRUE(recovered.ok()) << c.name << ": " << recovered.error();
        EXPECT_EQ(TempFolder::read(folder.at("one.txt")), c.one) << c.name;
        EXPECT_EQ(TempFolder::read(folder.at("sub/two.txt")), c.two) << c.name;
        EXPECT_EQ(namesIn(folder.path()).size(), c.entriesLeft) << c.name;
    }
}

// A journal names files by relative paths; a damaged line must never make recovery remove a file
// that is not a temporary of ours.
TEST(FileSet, RecoveryRemovesOnlyItsOwnTemporaries) {
    const TempFolder folder;
    folder.write("keep.txt", "keep");
    const std::string id = std::to_string(deadProcess()) + "-abcdef";
    // The first file line names a real file as its temporary, and the second climbs out of the
    // folder. The count 4 is the length of "keep". Afterwards only keep.txt may be left; the
    // journal itself goes too.
    folder.write(".kuzbrik-set-" + id + ".pending",
                 "kuzbrik file set\nhost " + hostName() +
                     "\nfile\t4\tkeep.txt\tkeep.txt\nfile\t4\t../x.part\tx\n");
    ASSERT_TRUE(recoverFileSets(folder.path()).ok());
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"keep.txt"});
}

TEST(FileSet, NamesWithTabsAndLineBreaksSurviveTheJournal) {
    const TempFolder folder;
    // Tab, line break and backslash are exactly the characters that would break up a tab-separated
    // journal line.
    const std::string odd = folder.at("a\tb\nc\\d.txt");
    const Status saved = writeFileSet(folder.path(), {{odd, "odd", "bytes"}});
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(TempFolder::read(odd), "bytes");
    // Only the file itself: neither a temporary nor a journal is left.
    EXPECT_EQ(folder.entryCount(), 1U);
}

} // namespace
} // namespace kuzbrik::testing
