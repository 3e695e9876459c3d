/*
 * Checks that splitLines breaks at CR LF, LF and a lone CR, and that a final break adds no empty
 * line. Also checks that joinLines puts the separator only between lines, so the two round-trip.
 */
#include "text/lines.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(Lines, SplitsAtEveryKindOfLineBreak) {
    struct Case {
        std::string text;
        Lines lines;
    };
    // "\r\r\n" reads as a lone CR followed by CR LF, and "\n\r" as LF followed by a lone CR; each
    // gives one empty line between.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"  x\t\r\n", {"  x\t"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitLines(c.text), c.lines) << c.text;
    }
}

TEST(Lines, JoinPutsSeparatorBetweenLinesOnly) {
    EXPECT_EQ(joinLines({}, "\r\n"), "");
    EXPECT_EQ(joinLines({"a"}, "\r\n"), "a");
    EXPECT_EQ(joinLines({"a", "", "b"}, "\r\n"), "a\r\n\r\nb");
    EXPECT_EQ(splitLines(joinLines({"a", "", "b"}, "\r\n")), (Lines{"a", "", "b"}));
}

} // namespace
} // namespace kuzbrik::testing
