/*
 * Tests reading tale text files and locating them under the data folder. readTale must return each
 * line exactly as written, from Windows-1251 or UTF-8 files, and must name the path when the file
 * has vanished. talePath must find the skazka folder and the .txt file ignoring case.
 */
#include "files/tale_file.h"

#include "files/paths.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(TaleFile, ReadsEveryLineAsWritten) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"Windows-1251, empty lines kept", "\xC6\xE8\xEB\r\n\r\n\xE1\xFB\xEB\r\n", {"Жил", "", "был"}},
        {"UTF-8 with LF", "Жил\n\nбыл ✓", {"Жил", "", "был ✓"}},
        {"nothing interpreted", "\t<b>&amp; 50%\r\n", {"\t<b>&amp; 50%"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        const LinesResult tale = readTale(folder.write("skazka/T.txt", c.bytes));
        ASSERT_TRUE(tale.ok()) << tale.error();
        EXPECT_EQ(tale.value(), c.lines);
    }
}

// The path is resolved while the file exists and the file is removed before reading. The error
// therefore has to come from readTale itself, and it must still name the tale's relative path.
TEST(TaleFile, TaleGoneSinceTheLoadIsNamedInTheMessage) {
    testing::TempFolder folder;
    const std::string path = folder.write("skazka/Улитка.txt", "x");
    const auto found = talePath(folder.path(), "Улитка");
    ASSERT_TRUE(found);
    EXPECT_TRUE(isRegularFile(*found));
    std::filesystem::remove(path);
    const LinesResult tale = readTale(*found);
    EXPECT_FALSE(tale.ok());
    EXPECT_NE(tale.error().find("skazka/Улитка.txt"), std::string::npos) << tale.error();
}

TEST(TaleFile, PathIsFoundIgnoringCase) {
    testing::TempFolder folder;
    const std::string data = folder.path();
    // With no tale on disk, talePath still builds the lower-case skazka/<name>.txt path, which is
    // not a regular file. Once an upper-case copy exists, the on-disk spelling wins. An empty name
    // or a name with a slash gives no path.
    EXPECT_EQ(talePath(data, "Улитка"), folder.at("skazka/Улитка.txt"));
    EXPECT_FALSE(isRegularFile(*talePath(data, "Улитка")));
    folder.write("SKAZKA/улитка.TXT", "x");
    EXPECT_EQ(talePath(data, "Улитка"), folder.at("SKAZKA/улитка.TXT"));
    EXPECT_EQ(talePath(data, ""), std::nullopt);
    EXPECT_EQ(talePath(data, "a/b"), std::nullopt);
}

} // namespace
} // namespace kuzbrik::testing
