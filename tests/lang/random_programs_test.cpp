#include "invariants.h"
#include "lang/translator.h"
#include "random_program.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// Random programs, whole and damaged: the translator never crashes, and every program it accepts
// keeps all the promises the executor relies on.
TEST(RandomPrograms, AcceptedProgramsKeepEveryInvariant) {
    int accepted = 0;
    const int total = 3000;
    for (int seed = 0; seed < total; ++seed) {
        testing::RandomProgram generator(static_cast<std::uint32_t>(seed));
        const std::vector<std::string> lines = generator.generate(seed % 3 == 0 ? 0.0 : 0.05);
        Program program;
        const Translation t = translateLines(program, lines, seed % 5 == 0);
        if (!t.ok) {
            ASSERT_FALSE(t.diagnostic.empty());
            ASSERT_GE(t.offendingLine, 0);
            ASSERT_LT(t.offendingLine, static_cast<int>(program.listing.size()));
            continue;
        }
        ++accepted;
        const std::string broken = testing::brokenInvariant(program);
        ASSERT_EQ(broken, "") << "seed " << seed;
    }
    EXPECT_GT(accepted, total / 3) << "the generator should make mostly valid programs";
}

} // namespace
} // namespace kuzbrik::testing
