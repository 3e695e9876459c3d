#include "field/variants.h"

#include "field/field_file.h"
#include "field/field_ops.h"
#include "temp_folder.h"
#include "test_board.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kuzbrik::testing {
namespace {

// Every kind of open choice, met by the scan (x, then y) in this order:
//   (1,1) '9' of 1,2,2,5: 2 colours     (1,2) '9' of 3,3,3,3: 1 colour     (2,1) '9' of all four: 4
//   region at (3,1): hidden (3,1) and (4,2) touching at a corner, with the wall (4,3): 2 hidden cells
//   region at (3,6): hidden (3,6), (3,8) and (6,7) joined by a chain of walls: 3 hidden cells
//   region at (8,8): one hidden cell alone: 1
//   start cells at (1,5), (5,5), (7,1): 3
Board openTask() {
    testing::FieldText field;
    field.set(1, 1, "9q1225").set(1, 2, "9q3333").set(2, 1, "9q1234");
    field.set(3, 1, "8q0000").set(4, 2, "8q0000").set(4, 3, "7q0000");
    field.set(3, 6, "8q0000").set(3, 7, "7q0000").set(3, 8, "8q0000").set(4, 7, "7q0000");
    field.set(5, 7, "7q0000").set(6, 7, "8q0000");
    field.set(8, 8, "8q0000");
    field.set(1, 5, "Aq0000").set(5, 5, "Aq0000").set(7, 1, "Aq0000");
    return testing::taskBoard(field.cells());
}

// The resolved board and the executor's place, as one string to compare and collect.
std::string variantKey(const Board& board) {
    std::string key;
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            key += static_cast<char>(board.pole[x][y].kind);
        }
    }
    return key + " " + std::to_string(board.posX) + "," + std::to_string(board.posY);
}

// Passes the choices of a Random through and writes them down.
class RecordingRandom : public Chooser {
public:
    explicit RecordingRandom(std::uint64_t seed) : random_(seed) {}
    int choose(int count) override {
        const int digit = random_.choose(count);
        counts.push_back(count);
        digits.push_back(digit);
        return digit;
    }
    std::vector<int> counts;
    std::vector<int> digits;

private:
    Random random_;
};

TEST(Variants, ChoicesAreCountedInTheOrderOfTheInstantiation) {
    const Board task = openTask();
    EXPECT_EQ(choiceCounts(task), (std::vector<int>{2, 1, 4, 2, 3, 1, 3}));
    EXPECT_EQ(variantText(variantCount(task)), "144");
}

TEST(Variants, EveryNumberMakesADifferentResolvedBoard) {
    Board board = openTask();
    std::set<std::string> seen;
    for (VariantNumber n = 1; n <= 144; ++n) {
        instantiateVariant(board, n);
        for (int x = 1; x <= kFieldSize; ++x) {
            for (int y = 1; y <= kFieldSize; ++y) {
                const char32_t kind = board.pole[x][y].kind;
                ASSERT_TRUE(kind != kStart && kind != kHidden && kind != kUnknownColour &&
                            kind != kMarkedHidden && kind != kMarkedWall);
            }
        }
        seen.insert(variantKey(board));
    }
    EXPECT_EQ(seen.size(), 144u);
}

// The numbering and the random draws of a run go through the same passes: the choices a Random
// made, read as a number, replay the board it made; and recording them changes nothing.
TEST(Variants, TheChoicesOfARandomRunReplayAsItsNumber) {
    const Board task = openTask();
    std::set<std::string> randomBoards;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Board drawn = task;
        RecordingRandom recorder(seed);
        instantiateField(drawn, recorder);
        Board plain = task;
        Random random(seed);
        instantiateField(plain, random);
        ASSERT_EQ(variantKey(drawn), variantKey(plain)) << seed;

        Board replayed = task;
        instantiateVariant(replayed, variantOf(recorder.counts, recorder.digits));
        ASSERT_EQ(variantKey(replayed), variantKey(drawn)) << seed;
        randomBoards.insert(variantKey(drawn));
    }
    EXPECT_GT(randomBoards.size(), 100u) << "300 draws meet most of the 144 variants";
}

TEST(Variants, FirstAndLastNumbersTakeTheFirstAndLastOfEveryChoice) {
    Board board = openTask();
    instantiateVariant(board, 1);
    EXPECT_EQ(board.pole[1][1].kind, kGreenCube);
    EXPECT_EQ(board.pole[2][1].kind, kGreenCube);
    EXPECT_EQ(board.pole[3][1].kind, kGrayCube);
    EXPECT_EQ(board.pole[4][2].kind, kWall);
    EXPECT_EQ((Place{board.posX, board.posY}), (Place{1, 5}));

    instantiateVariant(board, 144);
    EXPECT_EQ(board.pole[1][1].kind, kBlueCube);
    EXPECT_EQ(board.pole[1][2].kind, kRedCube);
    EXPECT_EQ(board.pole[2][1].kind, kYellowCube);
    EXPECT_EQ(board.pole[4][2].kind, kGrayCube);
    EXPECT_EQ(board.pole[6][7].kind, kGrayCube);
    EXPECT_EQ(board.pole[8][8].kind, kGrayCube);
    EXPECT_EQ((Place{board.posX, board.posY}), (Place{7, 1}));
}

TEST(Variants, ATaskWithoutOpenChoicesHasOneVariant) {
    testing::FieldText field;
    field.set(2, 3, "Aq0000").set(5, 5, "7q0000");
    Board board = testing::taskBoard(field.cells());
    EXPECT_EQ(choiceCounts(board), std::vector<int>{1});
    EXPECT_EQ(variantText(variantCount(board)), "1");
    instantiateVariant(board, 1);
    EXPECT_EQ((Place{board.posX, board.posY}), (Place{2, 3}));
}

// 63 cells of four colours and one start: 4^63 variants, the most a loadable field can have.
TEST(Variants, TheLargestFieldIsNumberedWithoutOverflow) {
    testing::FieldText field;
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            field.set(x, y, x == 8 && y == 8 ? "Aq0000" : "9q4321");
        }
    }
    Board board = testing::taskBoard(field.cells());
    const VariantNumber total = variantCount(board);
    EXPECT_EQ(total, VariantNumber{1} << 126);
    EXPECT_EQ(variantText(total), "85070591730234615865843651857942052864");
    instantiateVariant(board, total);
    EXPECT_EQ(board.pole[1][1].kind, kYellowCube);
    EXPECT_EQ(board.pole[7][8].kind, kYellowCube);
    instantiateVariant(board, total - 1);
    EXPECT_EQ(board.pole[1][1].kind, kRedCube);
    EXPECT_EQ(board.pole[1][2].kind, kYellowCube);
}

TEST(Variants, NumbersReadBackAsWritten) {
    for (const VariantNumber n : {VariantNumber{0}, VariantNumber{1}, VariantNumber{144},
                                  VariantNumber{1} << 126, ~VariantNumber{0}}) {
        EXPECT_EQ(parseVariant(variantText(n)), n) << variantText(n);
    }
    for (const char* bad : {"", "-1", "+1", "1x", " 1", "340282366920938463463374607431768211456"}) {
        EXPECT_FALSE(parseVariant(bad).has_value()) << bad;
    }
}

} // namespace
} // namespace kuzbrik::testing
