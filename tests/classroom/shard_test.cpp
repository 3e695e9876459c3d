/*
 * Checks parseShard, which reads «I/N» text into a Shard or an error that quotes the text in «»,
 * and shardRange, which splits a number of items into N contiguous ranges. The ranges run in
 * order, cover every item once and differ in size by at most one. The last test sweeps many sizes
 * and counts, including far more shards than items.
 */
#include "classroom/class_report.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

using classroom::parseShard;
using classroom::Shard;
using classroom::shardRange;

TEST(Shard, ReadsIOfNAndSaysWhatIsWrong) {
    struct Case {
        const char* text;
        int index; // 0: refused
        int count;
        const char* reason;
    };
    const Case cases[] = {
        {"1/1", 1, 1, ""},
        {"2/5", 2, 5, ""},
        {"100000/100000", 100000, 100000, ""},
        {"0/3", 0, 0, "номер части I должен быть от 1 до 3"},
        {"4/3", 0, 0, "номер части I должен быть от 1 до 3"},
        {"1/0", 0, 0, "частей N может быть от 1 до 100000"},
        {"1/100001", 0, 0, "частей N может быть от 1 до 100000"},
        {"3", 0, 0, "нужно I/N"},
        {"1/", 0, 0, "нужно I/N"},
        {"-1/3", 0, 0, "нужно I/N"},
        {" 1/3", 0, 0, "нужно I/N"},
        {"1/3/5", 0, 0, "нужно I/N"},
        {"1/99999999999999999999", 0, 0, "нужно I/N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Result<Shard> shard = parseShard(c.text);
        // An index of 0 marks a case that must be refused.
        if (c.index == 0) {
            ASSERT_FALSE(shard.ok());
            EXPECT_NE(shard.error().find(std::string("«") + c.text + "»"), std::string::npos)
                << shard.error();
            EXPECT_NE(shard.error().find(c.reason), std::string::npos) << shard.error();
            continue;
        }
        ASSERT_TRUE(shard.ok()) << shard.error();
        EXPECT_EQ(shard.value().index, c.index);
        EXPECT_EQ(shard.value().count, c.count);
    }
}

TEST(Shard, TakesContiguousBlocksInOrderThatDifferByAtMostOne) {
    struct Case {
        std::size_t size;
        int count;
        std::vector<std::size_t> sizes; // of shards 1..count
    };
    // The extra items go to the first shards: 7 in 3 is 2 each with 1 left over, giving 3, 2, 2;
    // 10 in 4 gives 3, 3, 2, 2; and 4 in 7 gives four shards of 1, then empty ones.
    const Case cases[] = {
        {0, 1, {0}},           {0, 3, {0, 0, 0}}, {1, 3, {1, 0, 0}},
        {2, 3, {1, 1, 0}},     {3, 3, {1, 1, 1}}, {7, 3, {3, 2, 2}},
        {10, 4, {3, 3, 2, 2}}, {5, 1, {5}},       {4, 7, {1, 1, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " in " + std::to_string(c.count));
        std::size_t next = 0;
        for (int i = 1; i <= c.count; ++i) {
            const auto [begin, end] = shardRange(c.size, Shard{i, c.count});
            // Each shard must begin where the previous one ended, so there are no gaps or
            // overlaps. After the last shard, the end must reach the size.
            EXPECT_EQ(begin, next) << "shard " << i;
            EXPECT_EQ(end - begin, c.sizes[static_cast<std::size_t>(i - 1)]) << "shard " << i;
            next = end;
        }
        EXPECT_EQ(next, c.size);
    }
}

TEST(Shard, CoversEveryItemOnceForManySizes) {
    for (std::size_t size : {0u, 1u, 29u, 30u, 31u, 1000u, 10007u}) {
        for (int count : {1, 2, 3, 8, 30, 64, 100000}) {
            std::size_t next = 0;
            // Smallest starts at size and largest at 0, so the first shard sets both. A count of
            // 100000 against at most 10007 items leaves most shards empty, and the spread must
            // still be at most one.
            std::size_t smallest = size;
            std::size_t largest = 0;
            for (int i = 1; i <= count; ++i) {
                const auto [begin, end] = shardRange(size, Shard{i, count});
                ASSERT_EQ(begin, next) << size << " in " << count << ", shard " << i;
                smallest = std::min(smallest, end - begin);
                largest = std::max(largest, end - begin);
                next = end;
            }
            EXPECT_EQ(next, size) << size << " in " << count;
            EXPECT_LE(largest - smallest, 1u) << size << " in " << count;
        }
    }
}

} // namespace
} // namespace kuzbrik::testing
