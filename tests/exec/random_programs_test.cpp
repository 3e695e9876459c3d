#include "field/field_ops.h"
#include "random_board.h"
#include "random_program.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// Random programs, whole and damaged, run on random boards with a line limit: every run ends in
// order and keeps the promises of brokenRunPromise. The sanitizer build runs this too.
TEST(RandomPrograms, EveryRunEndsInOrder) {
    int ran = 0;
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        testing::RandomProgram generator(seed);
        const std::vector<std::string> lines = generator.generate(seed % 3 == 0 ? 0.0 : 0.05);
        Random random(seed);
        Board board = randomTaskBoard(random);
        Board instantiated = board;
        Random probe = random;
        instantiateField(instantiated, probe);

        Program program;
        RunState state;
        HeadlessHost host(state, 5000);
        const RunMode mode = seed % 4 == 0 ? RunMode::Debug : RunMode::Normal;
        const RunOutcome outcome = runProgram(board, program, state, host, random, lines, mode);
        ran += outcome.end == RunEnd::Finished ? 1 : 0;
        ASSERT_EQ(brokenRunPromise(instantiated, board, state, host, outcome), "") << "seed " << seed;
    }
    EXPECT_GT(ran, 500) << "most generated programs should translate and run";
}

} // namespace
} // namespace kuzbrik::testing
