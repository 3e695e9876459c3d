/*
 * Tests LoopTraceTail on its own and through a headless run: which entries a tail of fixed size
 * keeps, in what order, and how many it counts as left out.
 */
#include "exec/headless_host.h"
#include "exec/loop_trace_tail.h"
#include "exec/run_program.h"
#include "test_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kuzbrik::testing {
namespace {

// Gives "e1" up to "e" plus last; a first greater than last gives nothing, as the zero case needs.
std::vector<std::string> numbered(int first, int last) {
    std::vector<std::string> entries;
    for (int i = first; i <= last; ++i) {
        entries.push_back("e" + std::to_string(i));
    }
    return entries;
}

struct TailCase {
    int appended;
    std::vector<std::string> kept;
    long long leftOut;
};

// A tail of three keeps the newest three in order, through any number of wraps of its slots.
TEST(LoopTraceTail, KeepsTheNewestEntriesOldestFirst) {
    // For n entries in a tail of three, the last min(n, 3) are kept and n minus 3, when positive,
    // are left out: 7 gives e5 to e7 and 4 left out.
    const std::vector<TailCase> cases{{0, {}, 0},
                                      {2, numbered(1, 2), 0},
                                      {3, numbered(1, 3), 0},
                                      {4, numbered(2, 4), 1},
                                      {7, numbered(5, 7), 4},
                                      {9, numbered(7, 9), 6}};
    for (const TailCase& c : cases) {
        LoopTraceTail tail(3);
        for (const std::string& entry : numbered(1, c.appended)) {
            tail.append(entry);
        }
        EXPECT_EQ(tail.entries(), c.kept) << c.appended << " appended";
        EXPECT_EQ(tail.leftOut(), c.leftOut) << c.appended << " appended";
        EXPECT_EQ(tail.total(), c.appended) << c.appended << " appended";
    }
}

// A reused slot takes the new entry whole, longer or shorter than the one it held.
TEST(LoopTraceTail, AReusedSlotHoldsOnlyTheNewEntry) {
    LoopTraceTail tail(2);
    // Five entries in two slots reuse each slot more than once with entries of different lengths,
    // so the last two must come out with nothing left of the earlier ones.
    for (const char* entry : {"повторить 100 из 100", "a", "i=1", "повторить 2 из 3", "b"}) {
        tail.append(entry);
    }
    EXPECT_EQ(tail.entries(), (std::vector<std::string>{"повторить 2 из 3", "b"}));
    tail.clear();
    EXPECT_TRUE(tail.entries().empty());
    EXPECT_EQ(tail.leftOut(), 0);
    tail.append("x");
    EXPECT_EQ(tail.entries(), (std::vector<std::string>{"x"}));
}

// A headless run keeps the last entries the window's list would show, and counts the rest.
TEST(LoopTraceTail, AHeadlessRunKeepsTheLastEntriesOfALongLoop) {
    // The loop runs 1500 passes more than the tail keeps, so the first 1500 entries fall out and
    // pass 1501 is the oldest kept.
    const int passes = kLoopTraceKept + 1500;
    for (const bool repeatPasses : {false, true}) {
        const std::string header = repeatPasses ? "повторить " + std::to_string(passes) + " раз"
                                                : "для i от 1 до " + std::to_string(passes) + " шаг 1 делать";
        Board board = boardFrom(emptyRows(1, 1));
        Program program;
        RunState state;
        // The same count runs once as a repeat loop with countRepeatPasses set and once as a
        // counted for loop, whose entries read differently.
        state.countRepeatPasses = repeatPasses;
        HeadlessHost host(state, kDefaultLineLimit);
        Random random(1);
        runProgram(board, program, state, host, random, {"начало", header, "кц", "конец"}, RunMode::Normal);
        // An empty status shows the run ended with no error message.
        ASSERT_EQ(host.statusText(), "") << header;
        const std::vector<std::string> trace = host.loopTrace();
        ASSERT_EQ(trace.size(), static_cast<std::size_t>(kLoopTraceKept)) << header;
        EXPECT_EQ(host.loopTraceLeftOut(), 1500) << header;
        EXPECT_EQ(host.loopTraceCount(), kLoopTraceKept) << header;
        const auto entry = [&](int pass) {
            return repeatPasses ? "повторить " + std::to_string(pass) + " из " + std::to_string(passes)
                                : "i=" + std::to_string(pass);
        };
        EXPECT_EQ(trace.front(), entry(1501)) << header;
        EXPECT_EQ(trace[1], entry(1502)) << header;
        EXPECT_EQ(trace.back(), entry(passes)) << header;
    }
}

} // namespace
} // namespace kuzbrik::testing
