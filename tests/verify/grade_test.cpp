#include "verify/grade.h"

#include "field/field_ops.h"
#include "temp_folder.h"
#include "verify/goal_parser.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kuzbrik {
namespace {

// An empty board with start cells a1 and c1: two variants.
Board twoStartTask() {
    Board board;
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            board.taskPole[x][y].kind = kFree;
        }
    }
    board.taskPole[1][8].kind = kStart;
    board.taskPole[3][8].kind = kStart;
    board.startCount = 2;
    resetField(board);
    return board;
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
    EXPECT_EQ(gradeCsv(rows), "file,translates,passed,total,first_failing,message\r\n"
                              "Аня.prg,yes,2,2,,\r\n"
                              "Боря.PRG,yes,1,2,2,\"Не могу выполнить команду \"\"ВПРАВО 7\"\"\"\r\n"
                              "Вася.prg,no,0,2,1,Ошибка в строке 2: Неизвестная команда\r\n"
                              "Галя.prg,no,0,2,1,Программа пустая\r\n"
                              "Дима.Prg,yes,0,2,1,Программа не закончилась за 1000 шагов\r\n"
                              "пропал.prg,no,0,0,," +
                                  rows[5].message + "\r\n");
    EXPECT_NE(rows[5].message.find("пропал.prg"), std::string::npos) << rows[5].message;
    EXPECT_EQ(gradeSummary(rows), "6 programs: 1 solved, 5 not solved");
}

TEST_F(GradeFolder, SeveralJobsGiveTheSameRows) {
    const std::vector<std::string> paths = programFiles(folder_.path());
    const std::string alone = gradeCsv(gradePrograms(twoStartTask(), goal_, paths, options_, 1));
    EXPECT_EQ(gradeCsv(gradePrograms(twoStartTask(), goal_, paths, options_, 3)), alone);
    EXPECT_EQ(gradeCsv(gradePrograms(twoStartTask(), goal_, paths, options_, 64)), alone);
}

} // namespace
} // namespace kuzbrik
