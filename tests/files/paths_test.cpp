/*
 * Tests the path helpers against a real temporary folder: case-insensitive lookup of one entry
 * name, building a data path from parts, and telling missing paths from files and folders. Most
 * checks are table rows run through the helper and compared with an expected optional path; the
 * inputs are streamed on failure so the failing row is named.
 */
#include "files/paths.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

TEST(Paths, FindsEntriesIgnoringCaseButOnlyPlainNames) {
    testing::TempFolder folder;
    folder.write("PODSKAZKI/Задача.PDS", "x");
    const std::string data = folder.path();
    const std::string hints = folder.at("PODSKAZKI");
    struct Case {
        std::string folder;
        std::string name;
        std::optional<std::string> found;
    };
    // A match ignores case for Cyrillic and Latin letters alike and returns the name as spelled on
    // disk. Nothing is found for a name holding a slash, for "..", for an empty name, or inside a
    // folder that does not exist. The last row uses sizeof, which counts the terminating NUL, so
    // the name ends in an embedded NUL character and must not match.
    const Case cases[] = {
        {data, "podskazki", hints},
        {hints, "ЗАДАЧА.pds", hints + "/Задача.PDS"},
        {hints, "задача.pds", hints + "/Задача.PDS"},
        {hints, "Задача.PDS", hints + "/Задача.PDS"},
        {hints, "Задача2.pds", std::nullopt},
        {folder.at("nowhere"), "Задача.pds", std::nullopt},
        {data, "podskazki/Задача.pds", std::nullopt},
        {hints, "..", std::nullopt},
        {hints, "", std::nullopt},
        {hints, std::string("Задача.PDS\0", sizeof("Задача.PDS")), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findIgnoringCase(c.folder, c.name), c.found) << c.folder << " | " << c.name;
    }
}

TEST(Paths, DataPathMatchesExistingPartsAndKeepsTheRestAsWritten) {
    testing::TempFolder folder;
    folder.write("Skazka/Old.TXT", "x");
    const std::string data = folder.path();
    struct Case {
        std::vector<std::string> parts;
        std::optional<std::string> path;
    };
    // Parts that exist take their on-disk spelling, while later parts that do not exist are kept
    // as written, so new.txt is placed inside the existing Skazka folder. Any part that is or
    // holds ".." gives no path.
    const Case cases[] = {
        {{"skazka", "old.txt"}, folder.at("Skazka/Old.TXT")},
        {{"skazka", "new.txt"}, folder.at("Skazka/new.txt")},
        {{"programms"}, folder.at("programms")},
        {{"podskazki", "T.pds"}, folder.at("podskazki/T.pds")},
        {{"skazka", "../x.txt"}, std::nullopt},
        {{"..", "x.txt"}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dataPath(data, c.parts), c.path) << ::testing::PrintToString(c.parts);
    }
    // Once an upper-case PROGRAMMS folder exists, programsFolder must resolve to that spelling.
    folder.write("PROGRAMMS/a.prg", "x");
    EXPECT_EQ(programsFolder(data), folder.at("PROGRAMMS"));
}

TEST(Paths, TellsMissingFilesFromFolders) {
    testing::TempFolder folder;
    const std::string file = folder.write("a.txt", "x");
    EXPECT_TRUE(isRegularFile(file));
    EXPECT_FALSE(isMissing(file));
    EXPECT_FALSE(isRegularFile(folder.path()));
    EXPECT_FALSE(isMissing(folder.path()));
    // A path below a folder that does not exist also counts as missing, not as an error.
    EXPECT_TRUE(isMissing(folder.at("b.txt")));
    EXPECT_TRUE(isMissing(folder.at("no/such/b.txt")));
    EXPECT_FALSE(isRegularFile(folder.at("b.txt")));
}

} // namespace
} // namespace kuzbrik::testing
