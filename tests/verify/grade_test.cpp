#include "verify/grade.h"

#include "field/field_ops.h"
#include "temp_folder.h"
#include "test_board.h"
#include "verify/goal_parser.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";

// An empty board with start cells a1 and c1: two variants.
Board twoStartTask() {
    return testing::taskBoard(testing::cellsFrom(
        {"00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "A0A00000"}));
}

// A class folder: one program of every sort, and files that are no programs.
class GradeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.write("Аня.prg", "начало\nпока вправо можно повторять\nвправо 1\nкц\nконец\n");
        folder_.write("Боря.PRG", "начало\r\nвправо 7\r\nконец\r\n");
        folder_.write("Вася.prg", "начало\nпрыгнуть\nконец\n");
        folder_.write("Галя.prg", "");
        folder_.write("Дима.Prg", "начало\nпока вверх можно повторять\nвверх 1\nвниз 1\nкц\nконец\n");
        folder_.write("заметки.txt", "не программа");
        std::filesystem::create_directories(folder_.at("старое.prg"));
        options_.run.lineLimit = 1000;
    }

    testing::TempFolder folder_;
    Goal goal_ = parseGoal("исполнитель h1", "usl/T.goal").goal.value();
    CheckOptions options_;
};

TEST_F(GradeFolder, FindsTheProgramFilesWhateverTheCaseOfTheirExtension) {
    std::vector<std::string> names;
    for (const std::string& path : programFiles(folder_.path())) {
        names.push_back(std::filesystem::path(path).filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Аня.prg", "Боря.PRG", "Вася.prg", "Галя.prg", "Дима.Prg"}));
    EXPECT_TRUE(programFiles(folder_.at("нет такой")).empty());
}

TEST_F(GradeFolder, GivesARowForEveryFileAndNeverStops) {
    std::vector<std::string> paths = programFiles(folder_.path());
    paths.push_back(folder_.at("пропал.prg"));
    const std::vector<GradeRow> rows = gradePrograms(twoStartTask(), goal_, paths, options_, 1);
    ASSERT_EQ(rows.size(), 6u);
    // A file that cannot be read fails every variant, as one that does not translate does.
    EXPECT_EQ(gradeCsv(rows), kByteOrderMark +
                                  "file,translates,passed,total,first_failing,message\r\n"
                                  "Аня.prg,yes,2,2,,\r\n"
                                  "Боря.PRG,yes,1,2,2,\"Не могу выполнить команду \"\"ВПРАВО 7\"\"\"\r\n"
                                  "Вася.prg,no,0,2,1,Ошибка в строке 2: Неизвестная команда\r\n"
                                  "Галя.prg,no,0,2,1,Программа пустая\r\n"
                                  "Дима.Prg,yes,0,2,1,Программа не закончилась за 1000 шагов\r\n"
                                  "пропал.prg,no,0,2,1,Файл пропал.prg не найден\r\n");
    EXPECT_EQ(gradeSummary(rows), "6 programs: 1 solved, 5 not solved");
}

TEST_F(GradeFolder, SeveralJobsGiveTheSameRows) {
    const std::vector<std::string> paths = programFiles(folder_.path());
    const std::string alone = gradeCsv(gradePrograms(twoStartTask(), goal_, paths, options_, 1));
    EXPECT_EQ(gradeCsv(gradePrograms(twoStartTask(), goal_, paths, options_, 3)), alone);
    EXPECT_EQ(gradeCsv(gradePrograms(twoStartTask(), goal_, paths, options_, 64)), alone);
}

struct NameCase {
    std::string name;  // as the bytes on the disk
    std::string field; // the file column of the CSV
};

// Names made on Windows are decoded as program files are, so the table is UTF-8; a name that a
// spreadsheet would take for a formula starts with an apostrophe; controls are written as \xNN.
TEST_F(GradeFolder, WritesEveryFileNameSoThatASpreadsheetShowsItAsItIs) {
    const std::vector<NameCase> cases{
        {"\xC0\xED\xFF.prg", "Аня.prg"}, // Windows-1251
        {"Петя.prg", "Петя.prg"},
        {"=1+2.prg", "'=1+2.prg"},
        {"+7.prg", "'+7.prg"},
        {"-Петя.prg", "'-Петя.prg"},
        {"@SUM(A1).prg", "'@SUM(A1).prg"},
        {"=a,b.prg", "\"'=a,b.prg\""},
        {"a\x1b[31m.prg", "a\\x1B[31m.prg"},
        {"a\nb\rc.prg", "a\\x0Ab\\x0Dc.prg"},
    };
    for (const NameCase& c : cases) {
        const std::string path =
            folder_.write("names/" + c.name, "начало\nпока вправо можно повторять\nвправо 1\nкц\nконец\n");
        const std::string csv = gradeCsv(gradePrograms(twoStartTask(), goal_, {path}, options_, 1));
        const std::string row = csv.substr(csv.find("\r\n") + 2);
        EXPECT_EQ(row, c.field + ",yes,2,2,,\r\n") << c.field;
    }
}

TEST_F(GradeFolder, SaysWhenOnlyASampleOfTheVariantsWasRun) {
    options_.enumerationLimit = 1;
    options_.sampleSize = 1;
    const std::vector<GradeRow> rows =
        gradePrograms(twoStartTask(), goal_, {folder_.at("Аня.prg"), folder_.at("Вася.prg")}, options_, 1);
    EXPECT_EQ(rows[0].total, 1);
    EXPECT_EQ(rows[1].total, 1);
    EXPECT_EQ(gradeSummary(rows), "2 programs: 1 solved, 1 not solved (on a sample of 1 variants out of 2)");
}

// A grade takes one file as it is, a folder's programs, or says why there is nothing to take.
TEST_F(GradeFolder, TakesOneFileOrAFolderWithPrograms) {
    EXPECT_EQ(programsToGrade(folder_.at("заметки.txt")).value(),
              std::vector<std::string>{folder_.at("заметки.txt")});
    EXPECT_EQ(programsToGrade(folder_.path()).value().size(), 5u);
    EXPECT_EQ(programsToGrade(folder_.at("нет")).error(), "папка " + folder_.at("нет") + " не найдена");
    EXPECT_EQ(programsToGrade(folder_.at("старое.prg")).error(),
              "в папке " + folder_.at("старое.prg") + " нет ни одной программы (файлов .prg)");
}

} // namespace
} // namespace kuzbrik::testing
