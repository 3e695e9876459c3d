/*
 * Checks the seeded generator: equal seeds repeat one stream, bounded draws stay in range and
 * spread evenly, non-positive bounds give zero, a zero seed still varies, and clock seeds differ
 * from call to call.
 */
#include "field/random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace kuzbrik::testing {
namespace {

TEST(Random, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
    Random a(42);
    Random b(42);
    Random c(43);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t value = a.next();
        EXPECT_EQ(value, b.next());
        differences += value != c.next() ? 1 : 0;
    }
    // A few chance matches are allowed. More than 90 of the 100 draws from seed 43 must differ
    // from seed 42's.
    EXPECT_GT(differences, 90);
}

TEST(Random, BelowStaysInRangeAndCoversItEvenly) {
    Random random(7);
    for (int n : {1, 2, 3, 7, 64}) {
        std::vector<int> counts(static_cast<std::size_t>(n));
        // There are 2000 draws per possible value, so each count should be near 2000. For n = 64
        // that is 128000 draws, and the allowed spread of 300 is 15%.
        const int draws = 2000 * n;
        for (int i = 0; i < draws; ++i) {
            const int value = random.below(n);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, n);
            ++counts[static_cast<std::size_t>(value)];
        }
        for (int count : counts) {
            EXPECT_NEAR(count, 2000, 300) << "n = " << n;
        }
    }
}

TEST(Random, BelowNothingToChooseGivesZero) {
    Random random(1);
    EXPECT_EQ(random.below(0), 0);
    EXPECT_EQ(random.below(-5), 0);
}

TEST(Random, ZeroSeedStillProducesVariedValues) {
    Random random(0);
    const std::uint64_t first = random.next();
    EXPECT_NE(first, random.next());
}

TEST(Random, ClockSeedsDiffer) {
    EXPECT_NE(seedFromClock(), seedFromClock());
}

} // namespace
} // namespace kuzbrik::testing
