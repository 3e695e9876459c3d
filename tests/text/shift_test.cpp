/*
 * Checks that shifting bytes wraps around modulo 256, and that unshifting restores them, both for
 * an explicit amount and for text shifted by kTextShift.
 */
#include "text/shift.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

TEST(Shift, WrapsAroundAndRoundTrips) {
    const std::string bytes = std::string("\x00\x01\xFA\xFF", 4) + "abc";
    const std::string shifted = shiftBytes(bytes, 10);
    // 0xFA is 250; 250 + 10 = 260, which wraps to 260 − 256 = 4.
    EXPECT_EQ(static_cast<unsigned char>(shifted[2]), 0x04);
    EXPECT_EQ(unshiftBytes(shifted, 10), bytes);
    EXPECT_EQ(unshiftText(shiftBytes("x", kTextShift)), "x");
    EXPECT_EQ(unshiftText(""), "");
}

} // namespace
} // namespace kuzbrik::testing
