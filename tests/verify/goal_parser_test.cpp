/*
 * Tests parseGoal. Each line that is not blank or a comment becomes one Condition carrying a type,
 * a place, cell kinds, an area, a count or letters, and it keeps its line number. Any faulty line
 * leaves the parse with no goal. Each fault message names the file, the line and the reason. Only
 * the first kMaxGoalMessages faults are named, and the rest are counted in one extra message.
 * Places use the board's labels: x is the column, a to h as 1 to 8, and y = 9 − row, so row 8 is y
 * = 1.
 */
#include "case_name.h"
#include "verify/goal_parser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kuzbrik::testing {
namespace {

using K = CellKind;

// The line must parse with no errors into exactly one condition. Otherwise the failure is
// recorded, and a default Condition lets the case continue.
Condition parseOne(const std::string& line) {
    const GoalParse parse = parseGoal(line, "usl/T.goal");
    EXPECT_TRUE(parse.errors.empty()) << line << ": " << (parse.errors.empty() ? "" : parse.errors.front());
    if (!parse.goal || parse.goal->conditions.size() != 1) {
        ADD_FAILURE() << line;
        return {};
    }
    return parse.goal->conditions.front();
}

struct PlaceCase {
    const char* line;
    ConditionType type;
    Place place;
};

std::string caseName(const PlaceCase& c) {
    return c.line;
}

class GoalPlaces : public ::testing::TestWithParam<PlaceCase> {};

// Rows are labelled from the bottom: row 8 is the top row, y = 1.
TEST_P(GoalPlaces, NameTheCellByTheBoardsLabels) {
    const Condition condition = parseOne(GetParam().line);
    EXPECT_EQ(condition.type, GetParam().type);
    EXPECT_EQ(condition.place, GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GoalPlaces,
    ::testing::Values(PlaceCase{"исполнитель h8", ConditionType::ExecutorAt, {8, 1}},
                      PlaceCase{"Исполнитель стоит на клетке a1", ConditionType::ExecutorAt, {1, 8}},
                      PlaceCase{"кузябрик на D4", ConditionType::ExecutorAt, {4, 5}},
                      PlaceCase{"исполнитель с3 # Cyrillic с", ConditionType::ExecutorAt, {3, 6}},
                      PlaceCase{"исполнитель на старте", ConditionType::ExecutorAtStart, {}},
                      PlaceCase{"  ИСПОЛНИТЕЛЬ  НА  СТАРТЕ. ", ConditionType::ExecutorAtStart, {}},
                      PlaceCase{"слово c8: КОТ", ConditionType::Word, {3, 1}}),
    CaseName());

struct KindsCase {
    const char* line;
    std::vector<CellKind> kinds;
};

std::string caseName(const KindsCase& c) {
    return c.line;
}

class GoalKinds : public ::testing::TestWithParam<KindsCase> {};

TEST_P(GoalKinds, AreReadInAnyEndingAndCase) {
    const Condition condition = parseOne(GetParam().line);
    EXPECT_EQ(condition.type, ConditionType::CellHolds);
    // Every line here names d8, which is {4, 1}.
    EXPECT_EQ(condition.place, (Place{4, 1}));
    EXPECT_EQ(condition.kinds, GetParam().kinds);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GoalKinds,
    ::testing::Values(
        KindsCase{"клетка d8: серый кубик", {K::Gray}}, KindsCase{"клетка d8: пусто", {K::Empty}},
        KindsCase{"клетка d8: пустая клетка", {K::Empty}}, KindsCase{"клетка d8: стена", {K::Wall}},
        KindsCase{"клетка d8: Жёлтый кубик", {K::Yellow}}, KindsCase{"клетка d8: желтый кубик", {K::Yellow}},
        KindsCase{"клетка d8: кубик", {K::AnyCube}}, KindsCase{"клетка d8: цветной кубик", {K::Coloured}},
        KindsCase{"клетка d8: кубик с буквой", {K::Lettered}},
        KindsCase{"клетка d8: красный или зелёный кубик", {K::Red, K::Green}},
        KindsCase{"клетка d8: синий кубик, стена или пусто", {K::Blue, K::Wall, K::Empty}}),
    CaseName());

struct AreaCase {
    const char* line;
    AreaShape shape;
    Place from;
    Place to;
    int count;
    std::vector<CellKind> kinds;
};

std::string caseName(const AreaCase& c) {
    return c.line;
}

class GoalAreas : public ::testing::TestWithParam<AreaCase> {};

TEST_P(GoalAreas, CountCellsOfARowAColumnARectangleOrTheBoard) {
    const AreaCase& c = GetParam();
    const Condition condition = parseOne(c.line);
    EXPECT_EQ(condition.type, ConditionType::AreaCount);
    EXPECT_EQ(condition.area.shape, c.shape);
    EXPECT_EQ(condition.area.from, c.from);
    EXPECT_EQ(condition.area.to, c.to);
    EXPECT_EQ(condition.count, c.count);
    EXPECT_EQ(condition.kinds, c.kinds);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GoalAreas,
    ::testing::Values(
        AreaCase{"ряд 3: ровно 4 пустые клетки", AreaShape::Row, {1, 6}, {8, 6}, 4, {K::Empty}},
        AreaCase{"столбец h: ровно 1 серый кубик", AreaShape::Column, {8, 1}, {8, 8}, 1, {K::Gray}},
        AreaCase{"клетки b1-h8: нет красных кубиков", AreaShape::Rectangle, {2, 1}, {8, 8}, 0, {K::Red}},
        AreaCase{"клетки от h8 до b1: 0 красных кубиков", AreaShape::Rectangle, {2, 1}, {8, 8}, 0, {K::Red}},
        AreaCase{"клетки b5 – g6: ровно 6 зелёных или синих кубиков",
                 AreaShape::Rectangle,
                 {2, 3},
                 {7, 4},
                 6,
                 {K::Green, K::Blue}},
        AreaCase{"поле: ровно 2 стены", AreaShape::Board, {1, 1}, {8, 8}, 2, {K::Wall}}),
    CaseName());

TEST(GoalParser, KeepsTheLineOfEveryConditionAndSkipsCommentsAndBlankLines) {
    const GoalParse parse =
        parseGoal("# цель\r\n\r\nисполнитель h8\r\n   # ещё\r\nклетка a1: стена # угол\r\n", "x");
    ASSERT_TRUE(parse.goal);
    ASSERT_EQ(parse.goal->conditions.size(), 2u);
    EXPECT_EQ(parse.goal->conditions[0].line, 3);
    EXPECT_EQ(parse.goal->conditions[1].line, 5);
    EXPECT_EQ(parse.goal->fileName, "x");
}

TEST(GoalParser, WordKeepsItsLetters) {
    const Condition condition = parseOne("слово e8: Кот");
    // The letters are kept one per string, in the case they are written. The check in
    // goal_check_test accepts "кот" against КОТ cubes.
    EXPECT_EQ(condition.letters, (std::vector<std::string>{"К", "о", "т"}));
}

struct ErrorCase {
    const char* line;
    const char* reason;
};

std::string caseName(const ErrorCase& c) {
    return c.line;
}

class GoalErrors : public ::testing::TestWithParam<ErrorCase> {};

// The fault is on line 2: the message names the file, that line and the reason, and no goal is left.
TEST_P(GoalErrors, NameTheFileTheLineAndTheReason) {
    const GoalParse parse =
        parseGoal(std::string("исполнитель h8\n") + GetParam().line + "\n", "usl/Поезд.goal");
    EXPECT_FALSE(parse.goal.has_value());
    ASSERT_EQ(parse.errors.size(), 1u);
    EXPECT_EQ(parse.errors.front(), std::string("В файле usl/Поезд.goal в строке 2: ") + GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GoalErrors,
    ::testing::Values(
        ErrorCase{"клетка d8: серый кубек", "неизвестное слово «кубек»"},
        ErrorCase{"прыгать h8", "неизвестное слово «прыгать»"},
        ErrorCase{"исполнитель i9", "нужна клетка от a1 до h8, а написано «i9»"},
        ErrorCase{"исполнитель h0", "нужна клетка от a1 до h8, а написано «h0»"},
        ErrorCase{"исполнитель", "не хватает клетки, например d8"},
        ErrorCase{"исполнитель h8 h7", "лишнее слово «h7»"},
        ErrorCase{"клетка d8", "не сказано, что должно быть в клетке"},
        ErrorCase{"клетка d8: красный", "после слова «красный» нужно слово «кубик»"},
        ErrorCase{"клетка d8: красная стена", "после слова «красная» нужно слово «кубик»"},
        ErrorCase{"клетка d8: красный кубик с буквой", "кубик с буквой всегда серый"},
        ErrorCase{"клетка d8: кубик с точкой", "после слов «кубик с» нужно слово «буквой»"},
        ErrorCase{"ряд 9: ровно 1 стена", "нужен номер ряда от 1 до 8, а написано «9»"},
        ErrorCase{"ряд", "нужен номер ряда от 1 до 8"},
        ErrorCase{"столбец k: ровно 1 стена", "нужна буква столбца от a до h, а написано «k»"},
        ErrorCase{"ряд 3: ровно много стен", "нужно число клеток, а написано «много»"},
        ErrorCase{"ряд 3: ровно 9 стен", "клеток здесь всего 8, а нужно 9"},
        ErrorCase{"клетки a1 h8: нет стен", "между двумя углами нужен знак «-», например b1-h8"},
        ErrorCase{"клетки a1-b2: ровно 5 стен", "клеток здесь всего 4, а нужно 5"},
        ErrorCase{"слово c8", "после клетки нужно само слово"},
        ErrorCase{"слово f8: КОТИК", "слово «КОТИК» не помещается на поле вправо от клетки f8"},
        ErrorCase{"слово c8: КОТ ПЁС", "лишнее слово «ПЁС»"},
        ErrorCase{"клетка d8: серый кубик или", "после слова «или» не сказано, что ещё может быть в клетке"},
        ErrorCase{"поле: ровно 1 красный или", "после слова «или» не сказано, что ещё может быть в клетке"},
        ErrorCase{"клетка d8: или стена", "перед словом «или» не сказано, что может быть в клетке"},
        ErrorCase{"ряд 3: нет или стен", "перед словом «или» не сказано, что может быть в клетке"},
        ErrorCase{"клетка d8: стена или или пусто", "слово «или» написано два раза подряд"}),
    CaseName());

TEST(GoalParser, ReportsEveryFaultyLine) {
    const GoalParse parse = parseGoal("исполнитель z1\nисполнитель h8\nклетка a1: кубек\n", "usl/T.goal");
    EXPECT_FALSE(parse.goal.has_value());
    ASSERT_EQ(parse.errors.size(), 2u);
    EXPECT_EQ(parse.errors[0].rfind("В файле usl/T.goal в строке 1: ", 0), 0u) << parse.errors[0];
    EXPECT_EQ(parse.errors[1].rfind("В файле usl/T.goal в строке 3: ", 0), 0u) << parse.errors[1];
}

struct ManyFaultsCase {
    int faultyLines;
    const char* last; // the last message
};

std::string caseName(const ManyFaultsCase& c) {
    return std::to_string(c.faultyLines) + " faulty lines";
}

class GoalManyFaults : public ::testing::TestWithParam<ManyFaultsCase> {};

// The first faulty lines are named one by one; the rest are only counted, in one more message.
TEST_P(GoalManyFaults, NameTheFirstFewAndCountTheRest) {
    std::string text = "исполнитель h8\n";
    for (int i = 0; i < GetParam().faultyLines; ++i) {
        text += "x\n";
    }
    const GoalParse parse = parseGoal(text, "usl/T.goal");
    EXPECT_FALSE(parse.goal.has_value());
    const std::size_t named = std::min<std::size_t>(GetParam().faultyLines, kMaxGoalMessages);
    ASSERT_EQ(parse.errors.size(),
              named + (static_cast<std::size_t>(GetParam().faultyLines) > kMaxGoalMessages ? 1 : 0));
    for (std::size_t i = 0; i < named; ++i) {
        EXPECT_EQ(parse.errors[i],
                  "В файле usl/T.goal в строке " + std::to_string(i + 2) + ": неизвестное слово «x»");
    }
    EXPECT_EQ(parse.errors.back(), GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, GoalManyFaults,
    ::testing::Values(ManyFaultsCase{5, "В файле usl/T.goal в строке 6: неизвестное слово «x»"},
                      ManyFaultsCase{6, "В файле usl/T.goal ошибки есть ещё в 1 строке"},
                      ManyFaultsCase{7, "В файле usl/T.goal ошибки есть ещё в 2 строках"},
                      ManyFaultsCase{16, "В файле usl/T.goal ошибки есть ещё в 11 строках"},
                      ManyFaultsCase{26, "В файле usl/T.goal ошибки есть ещё в 21 строке"},
                      ManyFaultsCase{2'000'000, "В файле usl/T.goal ошибки есть ещё в 1999995 строках"}),
    CaseName());

// Lines end at CR LF, CR or LF, as everywhere; the numbers in messages count them so.
TEST(GoalParser, CountsLinesEndedAnyWay) {
    const GoalParse parse = parseGoal("исполнитель h8\r\nx\rисполнитель h8\n\r\ny", "usl/T.goal");
    EXPECT_EQ(parse.errors,
              (std::vector<std::string>{"В файле usl/T.goal в строке 2: неизвестное слово «x»",
                                        "В файле usl/T.goal в строке 5: неизвестное слово «y»"}));
}

TEST(GoalParser, AFileWithoutConditionsIsAFault) {
    // An empty text and a text holding only comments and blank lines both give the single "no
    // conditions" error.
    for (const char* text : {"", "# только заметка\n\n"}) {
        const GoalParse parse = parseGoal(text, "usl/T.goal");
        EXPECT_FALSE(parse.goal.has_value());
        EXPECT_EQ(parse.errors, std::vector<std::string>{"В файле usl/T.goal нет ни одного условия"});
    }
}

} // namespace
} // namespace kuzbrik::testing
