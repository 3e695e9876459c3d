/*
 * Tests reading and atomic writing of text files, each test in its own fresh TempFolder. Written
 * bytes in Windows-1251 or UTF-8 are read back as UTF-8. A failed read or write names the file and
 * the reason, and a failed write keeps the old contents. Readers refuse pipes, devices reached
 * through links and files over the size cap, without blocking or reading endlessly.
 */
#include "succeeded.h"
#include "temp_folder.h"
#include "text/file_limits.h"
#include "text/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder_.at(name); }
    // The fixture owns the folder, so it is removed with everything in it when each test ends.
    testing::TempFolder folder_;
};

TEST_F(TextFileTest, WritesAndReadsBackBothEncodings) {
    // Windows-1251 bytes must come back decoded as UTF-8.
    ASSERT_TRUE(testing::succeeded(writeFileAtomic(path("a.txt"), "\xCF\xF0\xE8")));
    EXPECT_EQ(readTextFile(path("a.txt"), kMaxProgramFileBytes).value(), "При");
    ASSERT_TRUE(testing::succeeded(writeFileAtomic(path("a.txt"), "Привет")));
    EXPECT_EQ(readTextFile(path("a.txt"), kMaxProgramFileBytes).value(), "Привет");
    EXPECT_EQ(folder_.entryCount(), 1u) << "no temporary left";
}

TEST_F(TextFileTest, MissingFileAndFolderAreNamedInTheMessage) {
    const FileResult missing = readTextFile(path("nope.prg"), kMaxProgramFileBytes);
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("nope.prg"), std::string::npos);
    EXPECT_NE(missing.error().find("файл не найден"), std::string::npos);

    // A folder given in place of a file must be refused with a message that calls it a folder.
    const FileResult folder = readTextFile(folder_.path(), kMaxProgramFileBytes);
    EXPECT_FALSE(folder.ok());
    EXPECT_NE(folder.error().find("папка"), std::string::npos);
}

TEST_F(TextFileTest, FailedWriteKeepsTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    ASSERT_TRUE(testing::succeeded(writeFileAtomic(path("keep.prg"), "old")));
    // Without write permission on the folder no temporary can be made beside the file.
    // TempFolder's destructor adds owner permissions back before it removes the folder.
    fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const Status written = writeFileAtomic(path("keep.prg"), "new");
    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.error().find("keep.prg"), std::string::npos);
    EXPECT_EQ(readTextFile(path("keep.prg"), kMaxProgramFileBytes).value(), "old");
}

// Things a careless or hostile folder may hold under a file's name. None may block the reader or make
// it read without end; each is refused with the file's name and the reason.
TEST_F(TextFileTest, OnlyRegularFilesWithinTheSizeCapAreRead) {
    // A named pipe: opening it for reading would wait for a writer.
    ASSERT_EQ(::mkfifo(path("fifo.opt").c_str(), 0644), 0);
    // The link leads to a character device that never ends.
    fs::create_symlink("/dev/zero", path("zero.kzb"));
    // A relative link, resolved in the link's own folder, to the pipe above.
    fs::create_symlink("fifo.opt", path("link-to-fifo.bgd"));
    {
        // 1025 bytes is one over the 1024-byte cap passed below; the 1024-byte copy sits exactly
        // at the cap.
        const std::string kilobyteAndOne(1025, 'x');
        ASSERT_TRUE(testing::succeeded(writeFileAtomic(path("big.kzb"), kilobyteAndOne)));
        ASSERT_TRUE(testing::succeeded(writeFileAtomic(path("fits.kzb"), kilobyteAndOne.substr(1))));
    }
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"fifo.opt", "это не обычный файл"},
        {"zero.kzb", "это не обычный файл"},
        {"link-to-fifo.bgd", "это не обычный файл"},
        {"big.kzb", "файл слишком большой (больше 1 КБ)"},
    };
    for (const Case& c : cases) {
        const FileResult result = readFileBytes(path(c.name), 1024);
        EXPECT_FALSE(result.ok()) << c.name;
        // A refused file yields no bytes at all, not a partial read.
        EXPECT_TRUE(result.value().empty()) << c.name;
        EXPECT_NE(result.error().find(path(c.name)), std::string::npos) << result.error();
        EXPECT_NE(result.error().find(c.reason), std::string::npos) << result.error();
    }
    // A file of exactly the cap's size is read, so the cap is inclusive.
    const FileResult fits = readTextFile(path("fits.kzb"), 1024);
    EXPECT_TRUE(fits.ok()) << fits.error();
    EXPECT_EQ(fits.value().size(), 1024U);
}

TEST_F(TextFileTest, WriteIntoMissingFolderFails) {
    // The write does not create missing folders, so it fails and names the file.
    const Status written = writeFileAtomic(path("no/such/file.prg"), "x");
    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.error().find("file.prg"), std::string::npos);
}

} // namespace
} // namespace kuzbrik::testing
