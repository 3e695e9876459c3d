// Arbitrary bytes as a program file, run on a random board drawn from the same bytes: whatever the
// program, the run ends in order (line limit, nesting limit, overflow) and keeps its promises.
#include "field/field_ops.h"
#include "random_board.h"
#include "text/encoding.h"
#include "text/lines.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// FNV-1a: the same input always gives the same board.
std::uint64_t seedOf(const std::uint8_t* data, std::size_t size) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 1099511628211ull;
    }
    return hash;
}

void runOnce(const std::vector<std::string>& lines, std::uint64_t seed, kuzbrik::RunMode mode) {
    using namespace kuzbrik;
    Random random(seed);
    Board board = testing::randomTaskBoard(random);
    Board instantiated = board;
    Random probe = random;
    instantiateField(instantiated, probe);
    Program program;
    RunState state;
    HeadlessHost host(state, 20000);
    const RunOutcome outcome = runProgram(board, program, state, host, random, lines, mode);
    const std::string broken = testing::brokenRunPromise(instantiated, board, state, host, outcome);
    if (!broken.empty()) {
        std::fprintf(stderr, "broken run promise: %s\n", broken.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        kuzbrik::decodeFileText(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string> lines = kuzbrik::splitLines(text);
    if (lines.empty()) {
        return 0;
    }
    const std::uint64_t seed = seedOf(data, size);
    runOnce(lines, seed, kuzbrik::RunMode::Normal);
    runOnce(lines, seed, kuzbrik::RunMode::Debug);
    return 0;
}
