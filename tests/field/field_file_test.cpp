#include "field/field_file.h"

#include "text/encoding.h"

#include "temp_folder.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

// The display name used in every error message; the parser never opens this path.
const std::string kName = "usl/T.kzb";
const std::string kBundledTasks = std::string(KUZBRIK_DATA_DIR) + "/usl";
const std::string kFixtures = KUZBRIK_FIXTURES_DIR;

TEST(FieldFile, ReadsEveryGroupOfTheCurrentFormat) {
    FieldText field;
    // `set(x, y, group)` replaces the group in column x of row y; the other groups keep the
    // `FieldText` default.
    field.set(1, 1, "A00000")
        .set(8, 8, "A00000")
        .set(2, 3, "9x1234")
        .set(5, 4, "7q0000")
        .set(3, 6, "B?9870")
        .set(6, 7, "sq0000");
    const Result<FieldFile> result = parseFieldFile(field.text(), kName);
    ASSERT_TRUE(result.ok()) << result.error();
    const Grid& cells = result.value().cells;
    // Two 'A' groups give two start cells; with a start present the file is in the current format.
    EXPECT_EQ(result.value().startCount, 2);
    EXPECT_FALSE(result.value().oldFormat);
    EXPECT_EQ(cells[1][1].kind, kStart);
    EXPECT_EQ(cells[8][8].kind, kStart);
    EXPECT_EQ(cells[2][3].kind, kUnknownColour);
    EXPECT_EQ(cells[2][3].letter, "x");
    // Index 0 of `colors` stays 0; the four digits of "9x1234" fill indexes 1 to 4.
    EXPECT_EQ(cells[2][3].colors, (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(cells[5][4].kind, kWall);
    EXPECT_EQ(cells[6][7].kind, kMarkedWall); // a wall mark loads as it stands
    // A code outside the table is kept as it is.
    EXPECT_EQ(cells[3][6].kind, U'B');
    // The digits still land in `colors` even when the kind code is unknown: "9870" gives 9, 8, 7,
    // 0.
    EXPECT_EQ(cells[3][6].colors, (std::array<int, 5>{0, 9, 8, 7, 0}));
    EXPECT_EQ(cells[4][4].kind, kFree);
    // Untouched groups of `FieldText` load as free cells with the letter q.
    EXPECT_EQ(cells[4][4].letter, "q");
    // The border is never written.
    EXPECT_EQ(cells[0][1].kind, 0u);
    EXPECT_EQ(cells[9][9].kind, 0u);
    // Border cells (index 0 and 9) stay value-initialised: kind 0 and an empty letter.
    EXPECT_EQ(cells[1][0].letter, "");
}

TEST(FieldFile, CountsCharactersNotBytesAndIgnoresTextAfterTheRow) {
    // Cyrillic letters are two bytes in UTF-8 but one character, so the groups after them stay in place.
    FieldText field;
    // Only the first row's length in characters matters; text after the eighth group is ignored.
    field.rows[0] = "5Ж0000" + field.rows[0].substr(6) + "лишнее";
    // If the parser counted bytes, the two-byte letter in row 1 would shift this row's last group;
    // counting characters keeps it at column 8.
    field.rows[1] = "A00000" + field.rows[1].substr(6, 36) + "5ё0000";
    // Lines after the eight rows are ignored when a start group exists, so the file is not taken
    // as old format.
    const Result<FieldFile> result = parseFieldFile(field.text("\r\nеще строка\r\n"), kName);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result.value().cells[1][1].kind, kLetterCube);
    EXPECT_EQ(result.value().cells[1][1].letter, "Ж");
    EXPECT_EQ(result.value().cells[2][1].kind, kFree);
    EXPECT_EQ(result.value().cells[8][2].letter, "ё");
    EXPECT_EQ(result.value().startCount, 1);
}

TEST(FieldFile, OldFormatTakesTheStartFromLinesNineAndTen) {
    struct Case {
        const char* extra;
        int x;
        int y;
    };
    for (const Case& c :
         {Case{"3\r\n5\r\n", 3, 5}, Case{" 8\n+1", 8, 1}, Case{"1\r\n8\r\nignored\r\n", 1, 8}}) {
        // The default `FieldText` has no 'A' group, which is what makes these files old format.
        const Result<FieldFile> result = parseFieldFile(FieldText().text(c.extra), kName);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_TRUE(result.value().oldFormat);
        EXPECT_EQ(result.value().startCount, 1);
        EXPECT_EQ(result.value().cells[c.x][c.y].kind, kStart) << c.extra;
    }
}

// Толкаю as the older program shipped it, with the start in lines 9 and 10, reads as the Толкаю we
// ship now, whose start is an 'A' cell: the conversion keeps every other character of the group.
TEST(FieldFile, AnOldFormatTaskReadsAsItsCurrentFormatCopy) {
    const Result<FieldFile> old = readFieldFile(kFixtures + "/old-format-Толкаю.kzb", "old");
    const Result<FieldFile> current = readFieldFile(kBundledTasks + "/Толкаю.kzb", "current");
    ASSERT_TRUE(old.ok()) << old.error();
    ASSERT_TRUE(current.ok()) << current.error();
    EXPECT_TRUE(old.value().oldFormat);
    EXPECT_FALSE(current.value().oldFormat);
    EXPECT_EQ(old.value().startCount, 1);
    EXPECT_EQ(current.value().startCount, 1);
    EXPECT_EQ(old.value().cells[7][7].kind, kStart);
    // The loops run over the border too, so the conversion must write nothing there either.
    for (int x = 0; x <= kFieldSize + 1; ++x) {
        for (int y = 0; y <= kFieldSize + 1; ++y) {
            const TCell& was = old.value().cells[x][y];
            const TCell& is = current.value().cells[x][y];
            EXPECT_EQ(was.kind, is.kind) << x << "," << y;
            EXPECT_EQ(was.letter, is.letter) << x << "," << y;
            EXPECT_EQ(was.colors, is.colors) << x << "," << y;
        }
    }
}

// A pupil who loads a bundled task never gets the conversion message.
TEST(FieldFile, EveryBundledTaskIsInTheCurrentFormat) {
    int tasks = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kBundledTasks)) {
        if (entry.path().extension() == ".kzb") {
            ++tasks;
            const Result<FieldFile> result =
                readFieldFile(entry.path().string(), entry.path().filename().string());
            EXPECT_TRUE(result.ok()) << result.error();
            EXPECT_FALSE(result.value().oldFormat) << entry.path().filename();
        }
    }
    // Guards against an empty or misplaced folder, which would otherwise pass with no checks at
    // all.
    EXPECT_GT(tasks, 0);
}

TEST(FieldFile, RefusesMalformedFilesNamingFileAndLine) {
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    FieldText shortRow;
    // Row 3 is one character short of a full row.
    shortRow.rows[2].pop_back();
    FieldText fiveRows;
    std::string fiveRowsText;
    for (int y = 0; y < 5; ++y) {
        fiveRowsText += fiveRows.rows[y] + "\n";
    }
    const std::string base = "в файле usl/T.kzb ";
    // Adding a start group keeps later cases in the current format, so only the planted defect is
    // reported.
    const std::string withStart = FieldText().set(1, 1, "A00000").text();
    // Character positions are 1-based over the whole row. Column x starts at character 6(x−1)+1,
    // so the fifth character of column 3 is character 17.
    const Case cases[] = {
        {"short line", shortRow.text(), base + "строка 3 короче 48 символов"},
        {"missing line", fiveRowsText, base + "нет строки 6"},
        {"empty file", "", base + "нет строки 1"},
        {"letter in a colour digit", FieldText().set(3, 2, "1q00x0").text(),
         base + "в строке 2 символ 17 («x») не цифра"},
        {"blank in a colour digit", FieldText().set(1, 1, "A0 000").text(),
         base + "в строке 1 символ 3 (« ») не цифра"},
        {"old format without line 9", FieldText().text(), base + "нет клетки старта: нет строки 9"},
        {"old format without line 10", FieldText().text("4\r\n"), base + "нет клетки старта: нет строки 10"},
        {"old format column not a number", FieldText().text("abc\r\n2\r\n"),
         base + "в строке 9 вместо номера столбца старта стоит «abc»"},
        {"old format row empty", FieldText().text("2\r\n\r\n"),
         base + "в строке 10 вместо номера строки старта стоит «»"},
        {"old format column 0", FieldText().text("0\r\n2\r\n"),
         base + "в строке 9 номер столбца старта 0 вне пределов 1..8"},
        {"old format row 9", FieldText().text("2\r\n9\r\n"),
         base + "в строке 10 номер строки старта 9 вне пределов 1..8"},
        {"old format negative", FieldText().text("-1\r\n2\r\n"),
         base + "в строке 9 номер столбца старта -1 вне пределов 1..8"},
        {"old format huge", FieldText().text("99999999999999999999\r\n2\r\n"),
         base + "в строке 9 номер столбца старта 99999999999999999999 вне пределов 1..8"},
        {"unknown colour naming only grays", FieldText().set(1, 1, "A00000").set(4, 2, "9x5656").text(),
         base + "в строке 2 у кубика неизвестного цвета в столбце 4 нет ни одного из цветов 1..4"},
        {"unknown colour with a 0", FieldText().set(1, 1, "A00000").set(4, 2, "9x1024").text(),
         base + "в строке 2 у кубика неизвестного цвета в столбце 4 цвет 0 вне пределов 1..6"},
        {"unknown colour with a 7", FieldText().set(1, 1, "A00000").set(8, 8, "9x1117").text(),
         base + "в строке 8 у кубика неизвестного цвета в столбце 8 цвет 7 вне пределов 1..6"},
        {"marked hidden code", FieldText().set(1, 1, "A00000").set(2, 1, "/00000").text(),
         base + "в строке 1 символ 7 («/») не может быть кодом клетки"},
    };
    // The base file must parse, or every failure below would prove nothing about its own defect.
    EXPECT_TRUE(parseFieldFile(withStart, kName).ok());
    // Each case checks the exact message, not only that parsing failed.
    for (const Case& c : cases) {
        const Result<FieldFile> result = parseFieldFile(c.text, kName);
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.error(), c.error) << c.what;
    }
}

TEST(FieldFile, ReadsWindows1251FilesAndNamesAMissingOne) {
    // The file is written as raw bytes, so this goes through `readFieldFile`'s Windows-1251
    // decoding.
    testing::TempFolder folder;
    FieldText field;
    // The letter byte sits in the last group of row 1, so it loads into `cells[8][1]`.
    field.rows[0] = "A00000" + field.rows[0].substr(6, 36) +
                    "5\xC6"
                    "0000"; // 'Ж' in Windows-1251
    const std::string path = folder.write("T.kzb", field.text());
    const Result<FieldFile> result = readFieldFile(path, kName);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result.value().cells[8][1].letter, "Ж");

    const Result<FieldFile> missing = readFieldFile(folder.at("none.kzb"), kName);
    EXPECT_FALSE(missing.ok());
    // The message names the display name passed in, not the temporary path.
    EXPECT_EQ(missing.error(), "файл usl/T.kzb не найден");
}

// The older program reads field files in Windows-1251 only: a letter cube's letter is one byte there.
TEST(FieldFile, IsWrittenInWindows1251AndRefusesALetterItCannotHold) {
    // The grid is built by hand with every inner cell free and lettered, so every group has a
    // letter to write.
    Grid cells{};
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            cells[x][y].kind = kFree;
            cells[x][y].letter = "-";
        }
    }
    cells[1][8].kind = kStart;
    cells[3][2].kind = kLetterCube;
    cells[3][2].letter = "Ж";
    const Result<std::string> bytes = encodeFieldFile(cells);
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    // One byte per character, and each row ends in two line-end bytes, so the size proves that no
    // character took more than one byte.
    EXPECT_EQ(bytes.value().size(), static_cast<std::size_t>(kFieldSize * (kFieldLineLength + 2)));
    EXPECT_NE(bytes.value().find("5\xC6"
                                 "0000"),
              std::string::npos)
        << "Ж is one byte, 0xC6";
    // Decoding and parsing the written bytes returns the same letter, a full round trip.
    const Result<FieldFile> read = parseFieldFile(decodeFileText(bytes.value()), kName);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().cells[3][2].letter, "Ж");

    cells[3][2].letter = "Ω";
    cells[8][1].kind = kLetterCube;
    cells[8][1].letter = "😀";
    // Every letter that cannot be written is reported. Cells are named by a column letter a–h and
    // by 9 − y, so `cells[8][1]` is h8 and `cells[3][2]` is c7.
    EXPECT_EQ(fieldEncodingProblems(cells),
              (std::vector<std::string>{
                  "буква «😀» на клетке h8 не записывается в файл поля: её нет в кодировке Windows-1251",
                  "буква «Ω» на клетке c7 не записывается в файл поля: её нет в кодировке Windows-1251"}));
    const Result<std::string> refused = encodeFieldFile(cells);
    ASSERT_FALSE(refused.ok());
    // Encoding stops at the first problem and returns that message.
    EXPECT_EQ(refused.error(), fieldEncodingProblems(cells).front());
}

} // namespace
} // namespace kuzbrik::testing
