/*
 * Tests case-insensitive file lookup and the rewording of read errors. Lookup takes a folder and a
 * single name. It should match that name whatever its case, Cyrillic letters included, and prefer
 * the exact spelling. A name with a separator, a dot entry, an empty name or an embedded NUL byte
 * should find nothing.
 */
#include "field/task_files.h"

#include "temp_folder.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

TEST(TaskFiles, FindsFilesWithoutRegardToCase) {
    testing::TempFolder folder;
    folder.write("USL/Задача1.KZB", "x");
    folder.write("usl2/plain.bgd", "x");
    const std::string root = folder.path();
    struct Case {
        std::string folder;
        std::string name;
        std::optional<std::string> found;
    };
    const std::string usl = folder.at("USL");
    // The last case gives the string its explicit length, so the NUL byte and the x after it stay
    // in the name instead of ending the literal.
    const Case cases[] = {
        {root, "usl", usl},
        {root, "Usl", usl},
        {usl, "задача1.kzb", usl + "/Задача1.KZB"},
        {usl, "ЗАДАЧА1.Kzb", usl + "/Задача1.KZB"},
        {usl, "Задача1.KZB", usl + "/Задача1.KZB"},
        {usl, "задача2.kzb", std::nullopt},
        {root + "/usl2", "PLAIN.BGD", root + "/usl2/plain.bgd"},
        {root + "/nowhere", "plain.bgd", std::nullopt},
        // Only plain names: nothing outside the folder is reachable.
        {root, "USL/Задача1.KZB", std::nullopt},
        {usl, "../usl2/plain.bgd", std::nullopt},
        {usl, "..", std::nullopt},
        {usl, "", std::nullopt},
        {usl, std::string("Задача1.KZB\0x", sizeof("Задача1.KZB\0x") - 1), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findFileIgnoringCase(c.folder, c.name), c.found) << c.folder << " " << c.name;
    }
}

// Both spellings can exist side by side only on a case-sensitive file system. The exact spelling
// must win over whichever one the folder listing gives first.
TEST(TaskFiles, ExactNameWinsOverOtherCases) {
    testing::TempFolder folder;
    folder.write("t.usl", "lower");
    folder.write("T.USL", "upper");
    const auto found = findFileIgnoringCase(folder.path(), "T.USL");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, folder.at("T.USL"));
}

// The raw message carries the full temporary path, but the result must name the file only as the
// user gave it. The not-found case is reworded as a whole. Any other reason, such as no access, is
// kept after the name.
TEST(TaskFiles, ReadFailuresNameTheFileAsTheUserKnowsIt) {
    EXPECT_EQ(describeReadFailure("usl/T.usl", "Не удалось прочитать файл /tmp/a: b/T.usl: файл не найден"),
              "файл usl/T.usl не найден");
    EXPECT_EQ(describeReadFailure("usl/T.usl", "Не удалось прочитать файл /x/T.usl: нет доступа"),
              "не удалось прочитать файл usl/T.usl: нет доступа");
}

} // namespace
} // namespace kuzbrik::testing
