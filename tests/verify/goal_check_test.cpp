/*
 * Checks goals against one fixed board. goalFailure returns an empty string when every condition
 * holds and otherwise the text of the first unmet one, which is also what conditionText gives for
 * that condition. firstUnmetCondition returns that condition itself, and goalVerdict adds a
 * description of the board as it now stands. The start place is passed in separately, so "на
 * старте" conditions compare the executor with it rather than with anything on the board.
 */
#include "case_name.h"
#include "test_board.h"
#include "verify/goal_check.h"
#include "verify/goal_parser.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

Goal goalOf(const std::string& text) {
    GoalParse parse = parseGoal(text, "usl/T.goal");
    // On a parse failure the first error is reported, and an empty Goal is returned so the case
    // can still finish.
    EXPECT_TRUE(parse.goal) << (parse.errors.empty() ? "" : parse.errors.front());
    return parse.goal.value_or(Goal{});
}

const testing::Rows kRows = {
    "70000007", // row 8
    "00555000", // row 7: the lettered cubes К, О, Т from c7
    "00000000", // row 6
    "10000002", // row 5
    "00063000", // row 4
    "40000000", // row 3
    "77700777", // row 2
    "00000000", // row 1
};

Board sampleBoard() {
    Board board = testing::boardFrom(kRows, "КОТ");
    // Place is {x, y} with y = 1 on row 8, so x = 5 and y = 8 put the executor on e1.
    board.posX = 5; // e2 is a wall; e1 is free
    board.posY = 8;
    return board;
}

struct CheckCase {
    const char* goal;
    bool holds;
    const char* text; // what the pupil reads when it does not hold
};

std::string caseName(const CheckCase& c) {
    return c.goal;
}

class GoalCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(GoalCheck, HoldsOrNamesTheCondition) {
    const Board board = sampleBoard();
    const Goal goal = goalOf(GetParam().goal);
    // The run is taken to have begun on a1, so "исполнитель на старте" fails while the executor
    // stands on e1.
    const Place start{1, 8};
    EXPECT_EQ(goalFailure(goal, board, start), GetParam().holds ? "" : GetParam().text);
    if (!GetParam().holds) {
        // Every failing case here holds a single condition, so the first one is the one whose text
        // the pupil reads.
        EXPECT_EQ(conditionText(goal.conditions.front()), GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, GoalCheck,
    ::testing::Values(
        CheckCase{"исполнитель e1", true, ""},
        CheckCase{"исполнитель h8", false, "Кузябрик должен стоять на клетке h8"},
        CheckCase{"исполнитель на старте", false, "Кузябрик должен вернуться на клетку, с которой начал"},
        CheckCase{"клетка a5: зелёный кубик", true, ""}, CheckCase{"клетка h5: синий кубик", true, ""},
        CheckCase{"клетка e4: красный кубик или стена", true, ""},
        CheckCase{"клетка d4: серый кубик", true, ""}, CheckCase{"клетка a3: жёлтый кубик", true, ""},
        CheckCase{"клетка a8: стена", true, ""}, CheckCase{"клетка b8: пусто", true, ""},
        CheckCase{"клетка c7: кубик с буквой", true, ""}, CheckCase{"клетка d4: кубик", true, ""},
        CheckCase{"клетка d4: цветной кубик", false, "На клетке d4 должен быть цветной кубик"},
        CheckCase{"клетка b8: серый кубик", false, "На клетке b8 должен быть серый кубик"},
        CheckCase{"клетка a5: стена", false, "На клетке a5 должна быть стена"},
        CheckCase{"клетка a5: пусто или стена", false, "На клетке a5 должно быть пусто или стена"},
        CheckCase{"ряд 2: ровно 6 стен", true, ""},
        CheckCase{"столбец a: ровно 3 стены", false, "В столбце a должно быть ровно 3 стены"},
        CheckCase{"поле: ровно 4 цветных кубика", true, ""},
        CheckCase{"поле: ровно 1 красный кубик", true, ""},
        CheckCase{"поле: ровно 1 серый кубик или стена", false,
                  "На поле должен быть ровно 1 серый кубик или стена"},
        CheckCase{"ряд 8: ровно 1 стена", false, "В ряду 8 должна быть ровно 1 стена"},
        CheckCase{"ряд 1: ровно 5 пустых клеток", false, "В ряду 1 должно быть ровно 5 пустых клеток"},
        CheckCase{"клетки a3-h5: нет кубиков", false, "На клетках от a3 до h5 не должно быть кубиков"},
        CheckCase{"клетки b3-g5: ровно 2 кубика", true, ""}, CheckCase{"слово c7: КОТ", true, ""},
        CheckCase{"слово c7: кот", true, ""}, CheckCase{"слово c7: КО", true, ""},
        CheckCase{"слово b7: КОТ", false, "Кубики с буквами должны сложить слово КОТ от клетки b7 вправо"},
        CheckCase{"слово c7: КИТ", false, "Кубики с буквами должны сложить слово КИТ от клетки c7 вправо"}),
    CaseName());

TEST(GoalCheck, TheFirstUnmetConditionIsNamed) {
    const Board board = sampleBoard();
    const Goal goal = goalOf("клетка a8: стена\nисполнитель a1\nклетка b8: стена\n");
    const Condition* unmet = firstUnmetCondition(goal, board, {});
    ASSERT_NE(unmet, nullptr);
    EXPECT_EQ(unmet->line, 2);
    EXPECT_EQ(goalFailure(goal, board, {}), "Кузябрик должен стоять на клетке a1");
}

TEST(GoalCheck, TheStartIsWhereTheRunBegan) {
    const Board board = sampleBoard();
    const Goal goal = goalOf("исполнитель на старте");
    // Start {5, 8} is e1, where the executor stands. Start {5, 7} is e2, one row up.
    EXPECT_EQ(goalFailure(goal, board, {5, 8}), "");
    EXPECT_NE(goalFailure(goal, board, {5, 7}), "");
}

// What the pupil reads beside the board: the board as it is now, not the teacher's condition.
TEST(GoalCheck, TheVerdictSaysWhatIsWrongOnTheBoardNow) {
    const struct {
        const char* goal;
        const char* problem;
    } cases[] = {
        {"исполнитель h8", "Кузябрик остановился на клетке e1, а не на h8"},
        {"исполнитель на старте", "Кузябрик остановился на клетке e1, а начал на a1"},
        {"клетка d4: цветной кубик", "Сейчас на клетке d4 серый кубик"},
        {"клетка b8: серый кубик", "Клетка b8 пуста"},
        {"клетка a5: стена", "Сейчас на клетке a5 зелёный кубик"},
        {"клетки a3-h5: нет кубиков", "Жёлтый кубик остался на клетке a3, а всего таких клеток 5"},
        {"клетки a5-h5: нет синих кубиков", "Синий кубик остался на клетке h5"},
        {"столбец a: ровно 3 стены", "В столбце a сейчас 2 стены, а нужно ровно 3"},
        {"ряд 1: ровно 5 пустых клеток", "В ряду 1 сейчас 8 пустых клеток, а нужно ровно 5"},
        {"слово b7: КОТ", "Клетка b7 пуста, а для слова там нужен кубик с буквой К"},
        {"слово c7: КИТ", "Сейчас на клетке d7 кубик с буквой О, а для слова там нужен кубик с буквой И"},
    };
    const Board board = sampleBoard();
    for (const auto& c : cases) {
        const Goal goal = goalOf(c.goal);
        // The problem describes the board, while the condition keeps the teacher's wording.
        const GoalVerdict verdict = goalVerdict(goal, board, {1, 8});
        // For "клетки a3-h5: нет кубиков", the problem names the first cube found, on a3, and the
        // count of such cells, 5.
        EXPECT_FALSE(verdict.solved()) << c.goal;
        EXPECT_EQ(verdict.problem, c.problem) << c.goal;
        EXPECT_EQ(verdict.condition, conditionText(goal.conditions.front())) << c.goal;
    }
    // When the goal is met, the problem text is empty.
    EXPECT_TRUE(goalVerdict(goalOf("исполнитель e1"), board, {1, 8}).solved());
    EXPECT_EQ(goalVerdict(goalOf("исполнитель e1"), board, {1, 8}).problem, "");
}

} // namespace
} // namespace kuzbrik::testing
