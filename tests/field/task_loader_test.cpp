/*
 * Drives loadTask against a scratch folder whose usl subfolder holds the four files of a task:
 * background, picture, field and statement. Each test writes files, then loads them by name into
 * one Board and one TaskAssets that the fixture keeps across loads. It then checks the resulting
 * cells and pictures or the exact error message. The failure tests first load a good task and then
 * check that a refused load leaves every cell, picture and statement line as it was.
 */
#include "field_render/task_loader.h"

#include "field/field_ops.h"
#include "temp_folder.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kuzbrik::testing {
namespace {

// The four files of one task; each test changes the one it is about.
struct TaskFiles {
    std::string background = testing::jpegBytes(280, 280, Qt::blue);
    std::string picture = testing::jpegBytes(50, 40, Qt::red);
    // Cell (2,3) gets group A00000, which the first test reads as a start, and (4,4) gets 8q0000,
    // which it reads as hidden.
    std::string field = FieldText().set(2, 3, "A00000").set(4, 4, "8q0000").text();
    // The statement lines end in CRLF, and the loader is expected to return them without their
    // line ends.
    std::string statement = "Первая строка\r\nВторая строка\r\n";

    // All four files go under usl with one base name. A test that needs a file gone or changed
    // removes or overwrites it after this call.
    void writeTo(const testing::TempFolder& folder, const std::string& name) const {
        folder.write("usl/" + name + ".bgd", background);
        folder.write("usl/" + name + ".pic", picture);
        folder.write("usl/" + name + ".kzb", field);
        folder.write("usl/" + name + ".usl", statement);
    }
};

class TaskLoader : public ::testing::Test {
protected:
    // startupField fills the board before each test, so any start-up cell a load fails to clear
    // shows up in the checks.
    void SetUp() override { startupField(board); }

    // Every load writes into the same board and assets, which lets a test compare the state before
    // and after a refused load.
    Result<LoadedTask> load(const std::string& name) { return loadTask(folder.path(), name, board, assets); }

    testing::TempFolder folder;
    Board board;
    TaskAssets assets;
};

TEST_F(TaskLoader, LoadsBothFormats) {
    TaskFiles current;
    current.writeTo(folder, "new");
    TaskFiles old;
    // Lines after the eight rows mark the old format. Here 6 and 2 are read as a start at column
    // 6, row 2, and cell (7,7) holds the unknown-colour group 9x1234.
    old.field = FieldText().set(7, 7, "9x1234").text("6\r\n2\r\n");
    old.writeTo(folder, "old");

    const Result<LoadedTask> first = load("new");
    ASSERT_TRUE(first.ok()) << first.error();
    EXPECT_FALSE(first.value().oldFormat);
    EXPECT_EQ(assets.name, "new");
    EXPECT_EQ(assets.statement, (std::vector<std::string>{"Первая строка", "Вторая строка"}));
    EXPECT_EQ(assets.background.size(), QSize(kFieldPixels, kFieldPixels));
    EXPECT_EQ(assets.picture.size(), QSize(50, 40));
    EXPECT_EQ(board.startCount, 1);
    EXPECT_EQ(board.taskPole[2][3].kind, kStart);
    EXPECT_EQ(board.pole[4][4].kind, kHidden); // reset: the open choices are shown
    EXPECT_EQ(board.pole[1][1].kind, kFree);   // nothing of the start-up field is left

    const Result<LoadedTask> second = load("old");
    ASSERT_TRUE(second.ok()) << second.error();
    EXPECT_TRUE(second.value().oldFormat);
    // The old-format load replaces the first task's start, so the count is 1 again rather than 2.
    EXPECT_EQ(board.startCount, 1);
    EXPECT_EQ(board.taskPole[6][2].kind, kStart);
    EXPECT_EQ(board.pole[6][2].kind, kStart);
    // (2,3) was the first task's start and must be cleared, not carried over.
    EXPECT_EQ(board.pole[2][3].kind, kFree);
    EXPECT_EQ(board.pole[7][7].kind, kUnknownColour);
}

TEST_F(TaskLoader, AnyBadFileGivesItsMessageAndChangesNothing) {
    TaskFiles good;
    good.writeTo(folder, "good");
    ASSERT_TRUE(load("good").ok());
    // These snapshots are taken after the good load, and every bad case below is compared against
    // them.
    const Grid taskBefore = board.taskPole;
    const Grid poleBefore = board.pole;
    const QImage backgroundBefore = assets.background;
    const QImage pictureBefore = assets.picture;
    const std::vector<std::string> statementBefore = assets.statement;

    struct Case {
        const char* what;
        void (*damage)(TaskFiles&);
        const char* removed; // extension of a file left out, or nullptr
        std::string error;
    };
    FieldText shortLine;
    // Row 3 is cut to 40 characters, fewer than the 48 that eight six-character groups need.
    shortLine.rows[2].resize(40);
    // The field texts are static because the damage lambdas cannot capture, yet still have to read
    // them.
    static const std::string shortField = shortLine.set(1, 1, "A00000").text();
    // In cell (2,5) the z is the fourth character of the group: 6 + 3 + 1 = character 10 of row 5,
    // the position the expected message names.
    static const std::string badDigit = FieldText().set(1, 1, "A00000").set(2, 5, "1q0z00").text();
    static const std::string badStart = FieldText().text("9\r\n2\r\n");
    // Group 9x5600 at (3,3) lists a 0 among its colours, which the message reports as outside
    // 1..6.
    static const std::string badUnknown = FieldText().set(1, 1, "A00000").set(3, 3, "9x5600").text();
    const std::string lead = "Не удалось загрузить задачу: ";
    const Case cases[] = {
        {"missing background", nullptr, ".bgd", lead + "файл usl/bad.bgd не найден"},
        {"background not a JPEG", [](TaskFiles& f) { f.background = "GIF89a"; }, nullptr,
         lead + "файл usl/bad.bgd не является рисунком JPEG"},
        {"picture not a JPEG", [](TaskFiles& f) { f.picture = "just text"; }, nullptr,
         lead + "файл usl/bad.pic не является рисунком JPEG"},
        {"missing picture", nullptr, ".pic", lead + "файл usl/bad.pic не найден"},
        {"missing field", nullptr, ".kzb", lead + "файл usl/bad.kzb не найден"},
        {"short field line", [](TaskFiles& f) { f.field = shortField; }, nullptr,
         lead + "в файле usl/bad.kzb строка 3 короче 48 символов"},
        {"non-digit colour", [](TaskFiles& f) { f.field = badDigit; }, nullptr,
         lead + "в файле usl/bad.kzb в строке 5 символ 10 («z») не цифра"},
        {"old-format start outside the field", [](TaskFiles& f) { f.field = badStart; }, nullptr,
         lead + "в файле usl/bad.kzb в строке 9 номер столбца старта 9 вне пределов 1..8"},
        {"unknown colour with a digit outside 1..6", [](TaskFiles& f) { f.field = badUnknown; }, nullptr,
         lead + "в файле usl/bad.kzb в строке 3 у кубика неизвестного цвета в столбце 3 цвет 0 вне пределов "
                "1..6"},
        {"missing statement", nullptr, ".usl", lead + "файл usl/bad.usl не найден"},
    };
    for (const Case& c : cases) {
        TaskFiles files;
        // Every bad case gets a different background, so a half-applied load would show up as a
        // changed picture.
        files.background = testing::jpegBytes(100, 100, Qt::yellow);
        if (c.damage) {
            c.damage(files);
        }
        files.writeTo(folder, "bad");
        if (c.removed) {
            std::filesystem::remove(folder.at("usl/bad" + std::string(c.removed)));
        }
        const Result<LoadedTask> result = load("bad");
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.error(), c.error) << c.what;
        // The name stays that of the good task, showing that a refused load commits nothing.
        EXPECT_EQ(assets.name, "good") << c.what;
        EXPECT_EQ(assets.statement, statementBefore) << c.what;
        EXPECT_EQ(assets.background, backgroundBefore) << c.what;
        EXPECT_EQ(assets.picture, pictureBefore) << c.what;
        for (int x = 1; x <= kFieldSize; ++x) {
            for (int y = 1; y <= kFieldSize; ++y) {
                ASSERT_EQ(board.taskPole[x][y].kind, taskBefore[x][y].kind) << c.what;
                ASSERT_EQ(board.pole[x][y].kind, poleBefore[x][y].kind) << c.what;
            }
        }
        EXPECT_EQ(board.startCount, 1) << c.what;
    }
}

// A pipe in place of a picture used to freeze the loading; a field file with an endless row took
// gigabytes. Both are refused at once with the file's name, and the loaded task stays.
TEST_F(TaskLoader, PipesDevicesAndHugeFilesAreRefused) {
    TaskFiles good;
    good.writeTo(folder, "good");
    ASSERT_TRUE(load("good").ok());
    struct Case {
        const char* extension;
        const char* replacement; // "fifo", "zero" (a link to /dev/zero) or "huge"
        std::string error;
    };
    const std::string lead = "Не удалось загрузить задачу: не удалось прочитать файл ";
    const Case cases[] = {
        {".bgd", "fifo", lead + "usl/bad.bgd: это не обычный файл (канал или устройство)"},
        {".pic", "fifo", lead + "usl/bad.pic: это не обычный файл (канал или устройство)"},
        {".kzb", "zero", lead + "usl/bad.kzb: это не обычный файл (канал или устройство)"},
        {".usl", "fifo", lead + "usl/bad.usl: это не обычный файл (канал или устройство)"},
        {".kzb", "huge", lead + "usl/bad.kzb: файл слишком большой (больше 64 КБ)"},
    };
    for (const Case& c : cases) {
        // The previous case's files are removed first, because writing over a fifo left from it
        // would block.
        for (const char* old : {".bgd", ".pic", ".kzb", ".usl"}) {
            std::filesystem::remove(folder.at("usl/bad" + std::string(old)));
        }
        TaskFiles{}.writeTo(folder, "bad");
        const std::string path = folder.at("usl/bad" + std::string(c.extension));
        std::filesystem::remove(path);
        if (std::string(c.replacement) == "fifo") {
            // Opening a named pipe for reading waits for a writer, so the loader must refuse it
            // before it reads.
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        } else if (std::string(c.replacement) == "zero") {
            // /dev/zero reads as endless zeros, so the loader must notice that the link's target
            // is not a regular file.
            std::filesystem::create_symlink("/dev/zero", path);
        } else {
            FieldText hugeRow;
            // One mebibyte of spaces after the first row pushes the file past the 64 KB cap, while
            // the row still starts with its 48 cell characters.
            hugeRow.rows[0] += std::string(1 << 20, ' ');
            folder.write("usl/bad.kzb", hugeRow.set(1, 1, "A00000").text());
        }
        const Result<LoadedTask> result = load("bad");
        EXPECT_FALSE(result.ok()) << c.extension << " " << c.replacement;
        EXPECT_EQ(result.error(), c.error);
        EXPECT_EQ(assets.name, "good");
    }
}

// Only the 48 characters of a row that hold cells are looked at, however long the row.
TEST_F(TaskLoader, LongRowsWithinTheCapLoad) {
    TaskFiles files;
    FieldText longRows;
    for (std::string& row : longRows.rows) {
        // Each row is 48 + 7000 + 2 bytes, 56400 bytes for all eight, which stays under the 64 KB
        // cap, so the file loads and each row's tail is ignored.
        row += std::string(7000, 'x');
    }
    files.field = longRows.set(2, 3, "A00000").text();
    files.writeTo(folder, "long");
    const Result<LoadedTask> result = load("long");
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(board.taskPole[2][3].kind, U'A');
}

TEST_F(TaskLoader, MissingTaskFolderIsNamed) {
    // No usl folder was written, so the first thing reported is the missing folder.
    const Result<LoadedTask> result = load("any");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error(), "Не удалось загрузить задачу: не найдена папка usl");
}

TEST_F(TaskLoader, TaskNameCannotReachOutsideTheTaskFolder) {
    TaskFiles files;
    files.writeTo(folder, "inner");
    // usl/inner/../inner.* would be the real files; a name with a separator is not a task name.
    std::filesystem::create_directories(folder.at("usl/inner"));
    // usl/inner exists, so joining the name as a path would reach the real inner files. The
    // expected error names the literal file instead, and assets.name stays empty because nothing
    // had been loaded yet.
    const Result<LoadedTask> result = load("inner/../inner");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error(), "Не удалось загрузить задачу: файл usl/inner/../inner.bgd не найден");
    EXPECT_TRUE(assets.name.empty());
}

TEST_F(TaskLoader, LoadsAWindowsFolderWithUpperCaseNamesAndWindows1251Text) {
    // Folder and file names are in upper case while the load asks for a mixed-case name, so all
    // four files must be found by case-insensitive lookup.
    folder.write("USL/ЗАДАЧА.BGD", testing::jpegBytes(280, 280, Qt::gray));
    folder.write("USL/ЗАДАЧА.PIC", testing::jpegBytes(16, 16, Qt::green));
    FieldText field;
    // The row is built from 6 + 36 + 6 = 48 characters: a start in cell 1, cells 2 to 7 kept, and
    // a lettered group in cell 8.
    field.rows[0] = "A00000" + field.rows[0].substr(6, 36) +
                    "5\xC6"
                    "0000"; // lettered cube 'Ж'
    folder.write("USL/ЗАДАЧА.KZB", field.text());
    // The last statement line has no line end, yet two lines are still expected.
    folder.write("USL/ЗАДАЧА.USL", "\xCF\xF0\xE8\xE2\xE5\xF2\r\n\xEC\xE8\xF0"); // "Привет", "мир"

    const Result<LoadedTask> result = load("Задача");
    ASSERT_TRUE(result.ok()) << result.error();
    // The stored name is the one asked for, not the upper-case spelling on disk.
    EXPECT_EQ(assets.name, "Задача");
    EXPECT_EQ(assets.statement, (std::vector<std::string>{"Привет", "мир"}));
    EXPECT_EQ(board.taskPole[8][1].kind, kLetterCube);
    EXPECT_EQ(board.taskPole[8][1].letter, "Ж");
}

TEST_F(TaskLoader, SmallerBackgroundKeepsTheOldPixelsBeyondIt) {
    TaskFiles first;
    first.writeTo(folder, "first");
    TaskFiles second;
    second.background = testing::jpegBytes(200, 200, Qt::red);
    second.writeTo(folder, "second");
    ASSERT_TRUE(load("first").ok());
    // The 280-pixel blue background is loaded before the 200-pixel red one.
    ASSERT_TRUE(load("second").ok());
    // JPEG is lossy, so colours are compared within 8 per channel.
    const auto near = [](QColor actual, QColor expected) {
        return std::abs(actual.red() - expected.red()) < 8 &&
               std::abs(actual.green() - expected.green()) < 8 &&
               std::abs(actual.blue() - expected.blue()) < 8;
    };
    // Inside the 200 by 200 area the new red shows, and at x or y = 250 the blue of the earlier
    // background remains.
    EXPECT_TRUE(near(assets.background.pixelColor(100, 100), Qt::red));
    EXPECT_TRUE(near(assets.background.pixelColor(250, 100), Qt::blue));
    EXPECT_TRUE(near(assets.background.pixelColor(100, 250), Qt::blue));
    EXPECT_EQ(assets.background.size(), QSize(kFieldPixels, kFieldPixels));

    // A larger picture is cut off at the field's size.
    TaskFiles third;
    third.background = testing::jpegBytes(400, 300, Qt::green);
    third.writeTo(folder, "third");
    ASSERT_TRUE(load("third").ok());
    EXPECT_EQ(assets.background.size(), QSize(kFieldPixels, kFieldPixels));
    // Pixel (279, 279) lies inside the green picture and inside the field, so the cropped image
    // still holds green there.
    EXPECT_TRUE(near(assets.background.pixelColor(279, 279), Qt::green));
}

TEST_F(TaskLoader, SeveralStartCellsAreCounted) {
    TaskFiles files;
    files.field = FieldText().set(1, 1, "A00000").set(3, 3, "A00000").set(8, 2, "A00000").text();
    files.writeTo(folder, "three");
    ASSERT_TRUE(load("three").ok());
    // Each A group counts as one start cell.
    EXPECT_EQ(board.startCount, 3);
}

} // namespace
} // namespace kuzbrik::testing
