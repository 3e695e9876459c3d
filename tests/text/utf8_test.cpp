// The one UTF-8 coder: code points to bytes and back, and what counts as a character.
#include "text/case_fold.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

TEST(Utf8, CodePointsAreWrittenInTheirShortestFormAndNonCharactersAsAQuestionMark) {
    const struct {
        char32_t code;
        std::string bytes;
    } cases[] = {
        {U'a', "a"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {U'ж', "ж"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {U'€', "€"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {U'😀', "😀"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "?"},
        {0xDFFF, "?"},
        {0x110000, "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8Of(c.code), c.bytes) << static_cast<unsigned>(c.code);
        if (c.bytes != "?") {
            EXPECT_EQ(codePointOf(c.bytes), c.code) << static_cast<unsigned>(c.code);
        }
    }
}

// Whole sequences are characters; a well-formed character is also no overlong form, surrogate or
// code point past U+10FFFF.
TEST(Utf8, SequencesAndWellFormedCharacters) {
    const struct {
        std::string text;
        std::size_t sequence;
        std::size_t wellFormed;
    } cases[] = {
        {"a", 1, 1},
        {"ж", 2, 2},
        {"😀", 4, 4},
        {"\xD0", 0, 0}, // cut short
        {"\xD0"
         "a",
         0, 0},                     // no continuation byte
        {"\x80", 0, 0},             // a continuation alone
        {"\xC0\x80", 0, 0},         // C0 and C1 begin only overlong forms
        {"\xE0\x80\x80", 3, 0},     // overlong
        {"\xED\xA0\x80", 3, 0},     // a surrogate
        {"\xF4\x90\x80\x80", 4, 0}, // past U+10FFFF
        {"\xF5\x80\x80\x80", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8SequenceAt(c.text, 0), c.sequence) << c.text;
        EXPECT_EQ(utf8CharacterAt(c.text, 0), c.wellFormed) << c.text;
    }
}

TEST(Utf8, TextsDecodeAndEncodeBackWithStrayBytesKept) {
    EXPECT_EQ(decodeUtf8("Жук 😀"), U"Жук 😀");
    EXPECT_EQ(encodeUtf8(U"Жук 😀"), "Жук 😀");
    EXPECT_EQ(decodeUtf8("a\xD0"
                         "b"),
              std::u32string({U'a', 0xD0, U'b'}));
}

// A lead byte of a Cyrillic letter without its second byte folds nothing and loses nothing.
TEST(Utf8, FoldingCaseKeepsTheByteAfterABrokenLetter) {
    EXPECT_EQ(foldCase("ЁЖ"), "ёж");
    EXPECT_EQ(foldCase("\xD0"
                       "A"),
              "\xD0"
              "a");
    EXPECT_EQ(capitalisedFirst("ёж"), "Ёж");
    EXPECT_EQ(capitalisedFirst("\xD1"
                               "a"),
              "\xD1"
              "a");
}

} // namespace
} // namespace kuzbrik::testing
