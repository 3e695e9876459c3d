/*
 * Loads goal files and task lists from a temporary data folder. loadTaskGoal tells a missing goal
 * file, which gives no goal and no error, apart from a faulty or unreadable one, which gives
 * messages and no goal. loadTaskForCheck needs both the field file and a valid goal. listTasks
 * reports an error naming the trouble with the folder, while taskNames returns an empty list then.
 * Names are matched whatever their case, and text is read as Windows-1251 with CR LF line ends.
 */
#include "verify/goal_file.h"
#include "verify/task_for_check.h"

#include "temp_folder.h"
#include "text/encoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

namespace kuzbrik::testing {
namespace {

// Every field line is 48 characters. fieldText makes eight such lines, and only the first differs.
// The TaskForCheck test shows it yields kStart at taskPole[1][1].
const std::string kField = std::string(8 * 6, '0') + "\n";

std::string fieldText() {
    std::string text = "Aq0000" + std::string(7 * 6, '0') + "\n";
    for (int row = 2; row <= 8; ++row) {
        text += kField;
    }
    return text;
}

TEST(GoalFile, ATaskWithoutAGoalFileHasNoGoalAndNoError) {
    testing::TempFolder data;
    data.write("usl/T.kzb", fieldText());
    const GoalFile goal = loadTaskGoal(data.path(), "T");
    EXPECT_FALSE(goal.exists);
    EXPECT_FALSE(goal.goal.has_value());
    EXPECT_TRUE(goal.errors.empty());
    // A data folder that does not exist also reads as having no goal file, not as an error.
    EXPECT_FALSE(loadTaskGoal(data.path() + "/nowhere", "T").exists);
}

// A folder from Windows: names in other case, the text in Windows-1251 with CR LF.
TEST(GoalFile, IsFoundWhateverTheCaseAndReadInWindows1251) {
    testing::TempFolder data;
    data.write("USL/Поезд.GOAL", *utf8ToCp1251("# цель\r\nклетка e3: зелёный кубик\r\n"));
    // The file is stored as USL/Поезд.GOAL and looked up as "поезд". The reported name uses the
    // lower-case folder but the file's own spelling.
    const GoalFile goal = loadTaskGoal(data.path(), "поезд");
    ASSERT_TRUE(goal.goal) << (goal.errors.empty() ? "" : goal.errors.front());
    EXPECT_EQ(goal.goal->fileName, "usl/Поезд.GOAL");
    ASSERT_EQ(goal.goal->conditions.size(), 1u);
    EXPECT_EQ(goal.goal->conditions[0].kinds, std::vector<CellKind>{CellKind::Green});
    EXPECT_EQ(goal.goal->conditions[0].line, 2);
}

TEST(GoalFile, AFaultyFileGivesItsMessagesAndNoGoal) {
    testing::TempFolder data;
    data.write("usl/Поезд.goal", "исполнитель h8\nклетка d8: серый кубек\n");
    const GoalFile goal = loadTaskGoal(data.path(), "Поезд");
    EXPECT_TRUE(goal.exists);
    EXPECT_FALSE(goal.goal.has_value());
    EXPECT_EQ(goal.errors,
              std::vector<std::string>{"В файле usl/Поезд.goal в строке 2: неизвестное слово «кубек»"});
}

// The message names the file and the reason in whole words: its first letter is made a capital
// without cutting the two-byte «н» in half.
TEST(GoalFile, AnUnreadableFileIsNamedInWholeLetters) {
    const std::vector<std::pair<std::function<void(testing::TempFolder&)>, std::string>> cases{
        {[](testing::TempFolder& data) { std::filesystem::create_directories(data.at("usl/T.goal")); },
         "Не удалось прочитать файл usl/T.goal: это папка, а не файл"},
        {[](testing::TempFolder& data) { data.write("usl/T.goal", std::string(4 * 1024 * 1024 + 1, '#')); },
         "Не удалось прочитать файл usl/T.goal: файл слишком большой (больше 4 МБ)"},
    };
    for (const auto& [make, message] : cases) {
        testing::TempFolder data;
        make(data);
        const GoalFile goal = loadTaskGoal(data.path(), "T");
        EXPECT_TRUE(goal.exists);
        EXPECT_FALSE(goal.goal.has_value());
        EXPECT_EQ(goal.errors, std::vector<std::string>{message});
    }
}

TEST(TaskForCheck, NeedsTheFieldAndAGoodGoal) {
    testing::TempFolder data;
    // With no field file, that is the only error. After the field file is written as t.KZB, it is
    // found for "T", and the missing goal becomes the error.
    EXPECT_EQ(loadTaskForCheck(data.path(), "T").errors,
              std::vector<std::string>{"Файл usl/T.kzb не найден"});
    data.write("usl/t.KZB", fieldText());
    EXPECT_EQ(loadTaskForCheck(data.path(), "T").errors,
              std::vector<std::string>{"У задачи T нет файла с целью usl/T.goal"});
    data.write("usl/T.goal", "исполнитель на старте\n");
    const TaskForCheck task = loadTaskForCheck(data.path(), "T");
    ASSERT_TRUE(task.ok);
    EXPECT_EQ(task.board.taskPole[1][1].kind, kStart);
    EXPECT_EQ(task.goal.conditions.size(), 1u);
    // taskNames gives the name as it is spelled on disk, "t".
    EXPECT_EQ(taskNames(data.path()), std::vector<std::string>{"t"});
}

// A folder with nothing to check is an error that says why, never an empty list of tasks.
TEST(TaskForCheck, ListingTasksNamesWhatIsWrongWithTheFolder) {
    const std::vector<std::pair<std::function<void(testing::TempFolder&)>, std::string>> cases{
        {[](testing::TempFolder&) {}, "в папке DATA нет папки usl с задачами"},
        {[](testing::TempFolder& data) { data.write("usl", ""); }, "DATA/usl - это не папка"},
        {[](testing::TempFolder& data) { data.write("usl/T.goal", "исполнитель h8\n"); },
         "в папке DATA/usl нет ни одной задачи (файлов .kzb)"},
    };
    for (const auto& [make, message] : cases) {
        testing::TempFolder data;
        make(data);
        const Result<std::vector<std::string>> tasks = listTasks(data.path());
        EXPECT_FALSE(tasks.ok());
        std::string expected = message;
        // "DATA" in each expected message is replaced by the real temporary folder path.
        expected.replace(expected.find("DATA"), 4, data.path());
        EXPECT_EQ(tasks.error(), expected);
        EXPECT_TRUE(taskNames(data.path()).empty());
    }
    testing::TempFolder data;
    EXPECT_EQ(listTasks(data.at("нет")).error(), "папка " + data.at("нет") + " не найдена");
    data.write("USL/Б.kzb", fieldText());
    data.write("USL/а.KZB", fieldText());
    // The order, Б before а, is consistent with a byte-wise comparison of the UTF-8 names.
    EXPECT_EQ(listTasks(data.path()).value(), (std::vector<std::string>{"Б", "а"}));
}

} // namespace
} // namespace kuzbrik::testing
