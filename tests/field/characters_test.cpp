#include "text/utf8.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

TEST(Characters, SplitsMultiByteCharactersWhole) {
    const auto characters = splitCharacters("aЖ€😀");
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[1], "Ж");
    EXPECT_EQ(codePointOf(characters[0]), U'a');
    EXPECT_EQ(codePointOf(characters[1]), U'Ж');
    EXPECT_EQ(codePointOf(characters[2]), U'€');
    EXPECT_EQ(codePointOf(characters[3]), U'😀');
}

TEST(Characters, BrokenSequencesCountOneCharacterPerByte) {
    // A lead byte without its continuation, a stray continuation, and a cut-off sequence at the end.
    const auto characters = splitCharacters("\xD0"
                                            "a\x80\xE2\x82");
    ASSERT_EQ(characters.size(), 5u);
    EXPECT_EQ(codePointOf(characters[0]), 0xD0u);
    EXPECT_EQ(codePointOf(characters[1]), U'a');
    EXPECT_EQ(codePointOf(characters[4]), 0x82u);
    EXPECT_TRUE(splitCharacters("").empty());
}

} // namespace
} // namespace kuzbrik::testing
