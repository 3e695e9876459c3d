/*
 * Tests writing and reading program files in a temporary folder. The checks cover the exact bytes
 * of a save, reading back files that use other line breaks or encodings, failure messages that
 * carry the path and a reason, and the default .prg extension. Each test runs a table of cases,
 * and SCOPED_TRACE or a streamed value names the failing row.
 */
#include "files/program_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

using Lines = std::vector<std::string>;

// Saving writes exactly these bytes, and loading them gives the lines back.
TEST(ProgramFile, SavesTheFormatAndLoadsItBack) {
    struct Case {
        const char* name;
        Lines lines;
        std::string bytes;
    };
    // Lines are joined by CRLF with no break after the last one, so an empty editor writes an
    // empty file. Per the case names, text that fits Windows-1251 is saved in it, and one
    // character it lacks switches the whole file to UTF-8. Leading blanks, tabs and empty lines
    // inside are kept.
    const Case cases[] = {
        {"empty editor", {}, ""},
        {"Windows-1251, no break after the last line",
         {"начало", "вверх 3", "конец"},
         "\xED\xE0\xF7\xE0\xEB\xEE\r\n\xE2\xE2\xE5\xF0\xF5 3\r\n\xEA\xEE\xED\xE5\xF6"},
        {"empty lines inside and blanks kept", {"a", "", "  b\t"}, "a\r\n\r\n  b\t"},
        {"a character outside Windows-1251 makes the file UTF-8",
         {"вверх 3 ; →", "конец"},
         "вверх 3 ; →\r\nконец"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        const std::string path = folder.at("p.prg");
        const Status written = writeProgramFile(path, c.lines);
        ASSERT_TRUE(written.ok()) << written.error();
        EXPECT_EQ(testing::TempFolder::read(path), c.bytes);
        // The count of one is p.prg itself.
        EXPECT_EQ(folder.entryCount(), 1u) << "no temporary left behind";
        const LinesResult read = readProgramFile(path);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read.value(), c.lines);
    }
}

TEST(ProgramFile, LoadsFilesWrittenElsewhere) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    // Reading accepts LF, lone CR and CRLF in any mix. A final break adds no extra line, yet a
    // file holding only one break gives a single empty line, since the break ends one empty line.
    const Case cases[] = {
        {"LF with a final break", "начало\nвверх 3\nконец\n", {"начало", "вверх 3", "конец"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"mixed breaks, empty line kept", "a\r\n\nb\rc", {"a", "", "b", "c"}},
        {"Windows-1251", "\xEA\xEE\xED\xE5\xF6\r\n", {"конец"}},
        {"only a line break", "\r\n", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        const LinesResult read = readProgramFile(folder.write("p.prg", c.bytes));
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read.value(), c.lines);
    }
}

TEST(ProgramFile, FailuresNameTheFileAndTheReason) {
    testing::TempFolder folder;
    // The file inside makes taken.prg a folder, so the second write aims at a folder. The first
    // write fails because its parent folder missing/ does not exist.
    folder.write("taken.prg/inside", "x");
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case writes[] = {
        {folder.at("missing/p.prg"), "папка не найдена"},
        {folder.at("taken.prg"), "это папка, а не файл"},
    };
    for (const Case& c : writes) {
        const Status written = writeProgramFile(c.path, {"начало"});
        EXPECT_FALSE(written.ok());
        EXPECT_NE(written.error().find(c.path), std::string::npos) << written.error();
        EXPECT_NE(written.error().find(c.reason), std::string::npos) << written.error();
    }
    // The one entry left is taken.prg, so neither failed write left a file in the folder.
    EXPECT_EQ(folder.entryCount(), 1u) << "no temporary left behind";

    const LinesResult read = readProgramFile(folder.at("gone.prg"));
    EXPECT_FALSE(read.ok());
    // A failed read is expected to carry an empty line list alongside its error.
    EXPECT_TRUE(read.value().empty());
    EXPECT_NE(read.error().find("gone.prg"), std::string::npos);
    EXPECT_NE(read.error().find("файл не найден"), std::string::npos);
}

TEST(ProgramFile, NamesWithoutExtensionGetPrg) {
    // The extension is added only when the last path component has none. A dot in a folder name
    // does not count, an existing extension of any kind or case is kept, and an empty name stays
    // empty.
    const std::pair<std::string, std::string> cases[] = {
        {"улитка", "улитка.prg"},
        {"programms/улитка", "programms/улитка.prg"},
        {"my.dir/prog", "my.dir/prog.prg"},
        {"улитка.prg", "улитка.prg"},
        {"улитка.txt", "улитка.txt"},
        {"УЛИТКА.PRG", "УЛИТКА.PRG"},
        {"", ""},
    };
    for (const auto& [typed, saved] : cases) {
        EXPECT_EQ(withDefaultExtension(typed), saved) << typed;
    }
}

} // namespace
} // namespace kuzbrik::testing
