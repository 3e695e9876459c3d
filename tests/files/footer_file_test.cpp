/*
 * Checks that readFooter returns only the first line of a hint file as UTF-8 text. The file holds
 * bytes raised by kTextShift, which the reader lowers again. The first test passes the same bytes
 * in different encodings, line ends and lengths and expects the same decoded text back. The second
 * test shows that a missing file is a success with an empty footer and no error, while a path the
 * reader cannot read fails.
 */
#include "files/footer_file.h"

#include "files/paths.h"
#include "temp_folder.h"
#include "text/shift.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// Builds the stored form here rather than with the code under test: each byte is raised by
// kTextShift modulo 256. The cast through unsigned char keeps bytes above 127 from going negative
// before the addition.
std::string shifted(const std::string& plain) {
    std::string bytes = plain;
    for (char& c : bytes) {
        c = static_cast<char>((static_cast<unsigned char>(c) + kTextShift) % 256);
    }
    return bytes;
}

TEST(FooterFile, FirstLineIsTheCreditText) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // "Кузябрик — я" in Windows-1251: 'я' (0xFF) wraps when shifted.
    const std::string credit = "\xCA\xF3\xE7\xFF\xE1\xF0\xE8\xEA \x97 \xFF";
    // The expected texts are UTF-8 while the first two inputs are Windows-1251 bytes, so the
    // reader must tell the encodings apart and convert.
    const Case cases[] = {
        {"Windows-1251, further lines not read", shifted(credit) + "\r\n" + shifted("second"),
         "Кузябрик — я"},
        {"no line end", shifted(credit), "Кузябрик — я"},
        {"UTF-8", shifted("Кузябрик ✓") + "\n", "Кузябрик ✓"},
        {"empty first line", "\r\n" + shifted("second"), ""},
        {"empty file", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        // The lowercase folder and file name are written as given, so the path is found without
        // relying on case folding.
        const FileResult footer = readFooter(folder.write("podskazki/2-3-1.pds", c.bytes));
        ASSERT_TRUE(footer.ok()) << footer.error();
        EXPECT_EQ(footer.value(), c.text);
    }
}

TEST(FooterFile, MissingFileGivesAnEmptyFooter) {
    testing::TempFolder folder;
    const FileResult footer = readFooter(footerFilePath(folder.path()));
    EXPECT_TRUE(footer.ok());
    EXPECT_TRUE(footer.value().empty());
    EXPECT_TRUE(footer.error().empty());

    // A file placed inside makes "Podskazki/2-3-1.PDS" a directory. footerFilePath finds it
    // despite the different case, and reading it fails instead of counting as missing.
    folder.write("Podskazki/2-3-1.PDS/inside", "x");
    const std::string path = footerFilePath(folder.path());
    EXPECT_EQ(path, folder.at("Podskazki/2-3-1.PDS"));
    const FileResult unreadable = readFooter(path);
    EXPECT_FALSE(unreadable.ok());
    EXPECT_NE(unreadable.error().find("2-3-1.PDS"), std::string::npos);
}

} // namespace
} // namespace kuzbrik::testing
