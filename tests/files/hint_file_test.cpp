/*
 * Tests the hint file format. writeHintFile ends every line, the last one too, with a lone CR and
 * raises every byte by kHintShift modulo 256, writing through a temporary file. readHintFile
 * undoes the shift, splits on CR alone and decodes the lines from Windows-1251 or UTF-8. The tests
 * also cover writing and reading back, the splitting of editor text into lines, errors that name
 * the file, and hintFilePath's case-insensitive lookup that refuses empty names and names with
 * path parts.
 */
#include "files/hint_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

using Lines = std::vector<std::string>;

// The stored form of plain bytes, computed here on its own so the test does not trust the code under test.
std::string stored(const std::string& plain) {
    std::string bytes = plain;
    for (char& c : bytes) {
        // Same shift as the writer's, computed independently; the unsigned char cast makes bytes
        // above 127 wrap rather than go negative.
        c = static_cast<char>((static_cast<unsigned char>(c) + kHintShift) % 256);
    }
    return bytes;
}

TEST(HintFile, SavesEveryLineWithCrAndEveryByteShifted) {
    testing::TempFolder folder;
    const std::string path = folder.at("T.pds");
    // 'я' is 0xFF in Windows-1251: its shifted byte wraps around past 255.
    const Status written = writeHintFile(path, {"ab", "", "вправо 2 я"});
    ASSERT_TRUE(written.ok()) << written.error();
    // The Cyrillic line is given as Windows-1251 bytes, since every character of it fits that
    // encoding. The empty middle line still contributes its CR, which gives the double CR after
    // "ab".
    const std::string expected = stored("ab\r\r\xE2\xEF\xF0\xE0\xE2\xEE 2 \xFF\r");
    EXPECT_EQ(testing::TempFolder::read(path), expected);
    // The second-to-last byte is the shifted 0xFF: (255 + kHintShift) % 256 equals kHintShift - 1.
    // For example, a shift of 3 gives 258 % 256 = 2.
    EXPECT_EQ(static_cast<unsigned char>(expected[expected.size() - 2]), kHintShift - 1);
    EXPECT_EQ(folder.entryCount(), 1u) << "no temporary left behind";
}

TEST(HintFile, ReadsLinesAsLoadhintDoes) {
    struct Case {
        const char* name;
        std::string plain;
        Lines lines;
    };
    // CR is the only line end. Bytes after the last CR are dropped, so text with no CR gives no
    // lines, and an LF stays inside its line.
    const Case cases[] = {
        {"empty file", "", {}},
        {"no CR at all gives no lines", "вверх 3", {}},
        {"characters after the last CR are dropped", "a\rb", {"a"}},
        {"empty lines inside are kept", "a\r\r\rb\r", {"a", "", "", "b"}},
        {"LF is an ordinary character", "a\nb\r", {"a\nb"}},
        {"Windows-1251 with a byte that wraps", "\xEA\xEE\xED\xE5\xF6 \xFF\r", {"конец я"}},
        {"UTF-8 for characters outside Windows-1251", "→ ✓\r", {"→ ✓"}},
        {"a cut-off UTF-8 tail does not turn the lines into Windows-1251", "вв\r\xD0", {"вв"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        // The file gets the test's own shifted bytes, so the reader is checked against an
        // independent encoding.
        const LinesResult read = readHintFile(folder.write("T.pds", stored(c.plain)));
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read.value(), c.lines);
    }
}

TEST(HintFile, RoundTripsInBothEncodings) {
    // The empty list, lines that fit Windows-1251, and a line with characters outside it must all
    // come back unchanged, whichever encoding the writer picked.
    const Lines cases[] = {
        {},
        {"начало", "", "  если кубик красный то", "конец"},
        {"начало", "вверх 3 ; → ✓", "конец"},
    };
    for (const Lines& lines : cases) {
        SCOPED_TRACE(::testing::PrintToString(lines));
        testing::TempFolder folder;
        const std::string path = folder.at("T.pds");
        ASSERT_TRUE(writeHintFile(path, lines).ok());
        const LinesResult read = readHintFile(path);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read.value(), lines);
    }
}

TEST(HintFile, EditorLinesAddNoEmptyLineForAFinalBreak) {
    // Both LF and CRLF split lines. Only the single final break is dropped, so "a\n\n" keeps one
    // empty line while "a\nb\n" gives two lines.
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(editorLinesForHint(text), lines) << ::testing::PrintToString(text);
    }
}

TEST(HintFile, FailuresNameTheFile) {
    testing::TempFolder folder;
    // A directory under the target name makes the final write fail.
    folder.write("taken.pds/inside", "x");
    const Status written = writeHintFile(folder.at("taken.pds"), {"a"});
    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.error().find("taken.pds"), std::string::npos);

    // Unlike the footer, a missing hint file is an error.
    const LinesResult read = readHintFile(folder.at("gone.pds"));
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error().find("gone.pds"), std::string::npos);
}

TEST(HintFile, PathIsFoundIgnoringCase) {
    testing::TempFolder folder;
    const std::string data = folder.path();
    // With no folder yet, the path is built under lowercase "podskazki" with the name as given
    // plus ".pds".
    EXPECT_EQ(hintFilePath(data, "Улитка"), folder.at("podskazki/Улитка.pds")) << "no folder yet";
    folder.write("PODSKAZKI/УЛИТКА.PDS", "x");
    // An existing file is matched case-insensitively, Cyrillic letters included, and its stored
    // spelling is returned.
    EXPECT_EQ(hintFilePath(data, "Улитка"), folder.at("PODSKAZKI/УЛИТКА.PDS"));
    // For a name with no file, the existing folder's spelling is kept while the name and its
    // lowercase extension are used as given.
    EXPECT_EQ(hintFilePath(data, "Задача не загружена"), folder.at("PODSKAZKI/Задача не загружена.pds"));
    // Empty names and names that climb out with "../" give no path at all.
    EXPECT_EQ(hintFilePath(data, ""), std::nullopt);
    EXPECT_EQ(hintFilePath(data, "../usl/T"), std::nullopt);
}

} // namespace
} // namespace kuzbrik::testing
