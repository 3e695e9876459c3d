/*
 * Parameterised tests of two text helpers. escapedControls shows controls and bytes that are not
 * well-formed UTF-8 as \xNN and leaves letters of any script alone. capitalisedFirst capitalises
 * only a whole first letter. Each case struct pairs an input with its expected output, and the
 * caseName overloads name each case after its input for CaseName.
 */
#include "case_name.h"
#include "text/case_fold.h"
#include "text/encoding.h"
#include "text/escape.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

struct EscapeCase {
    std::string text;
    std::string shown;
};

// A case is named by its input text.
std::string caseName(const EscapeCase& c) {
    return c.text;
}

class Escape : public ::testing::TestWithParam<EscapeCase> {};

// Controls and bytes that are not UTF-8 become \xNN; letters of any script stay.
TEST_P(Escape, WritesControlsAndStrayBytesAsHex) {
    const std::string shown = escapedControls(GetParam().text);
    EXPECT_EQ(shown, GetParam().shown);
    // Every stray byte becomes ASCII hex, so the output must be valid UTF-8 whatever the input.
    EXPECT_TRUE(isValidUtf8(shown));
}

// The embedded NUL needs the explicit length 8, because a plain literal would end at it. U+0085 is
// a C1 control and is escaped byte by byte, while the no-break space prints and stays. Overlong
// forms, surrogates, code points past U+10FFFF and a cut sequence are each escaped byte by byte,
// like raw Windows-1251.
INSTANTIATE_TEST_SUITE_P(
    Texts, Escape,
    ::testing::Values(EscapeCase{"Кузябрик, ёж и €", "Кузябрик, ёж и €"},
                      EscapeCase{"красный\x1b[31m", "красный\\x1B[31m"},
                      EscapeCase{std::string("a\0b\tc\nd\x7f", 8), "a\\x00b\\x09c\\x0Ad\\x7F"},
                      EscapeCase{"\xC2\x85\xC2\xA0", "\\xC2\\x85\xC2\xA0"}, // C1 control, no-break space
                      EscapeCase{"\xCF\xF0\xE8\xE2\xE5\xF2",
                                 "\\xCF\\xF0\\xE8\\xE2\\xE5\\xF2"},            // Windows-1251
                      EscapeCase{"\xD0", "\\xD0"},                             // cut inside a letter
                      EscapeCase{"\xC0\xAF", "\\xC0\\xAF"},                    // overlong '/'
                      EscapeCase{"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},           // overlong '/'
                      EscapeCase{"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a UTF-16 surrogate
                      EscapeCase{"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}), // past U+10FFFF
    CaseName());

struct CapitalCase {
    std::string text;
    std::string capitalised;
};

std::string caseName(const CapitalCase& c) {
    return c.text;
}

class Capitalised : public ::testing::TestWithParam<CapitalCase> {};

// Only whole letters are changed: a two-byte letter is never cut in half.
TEST_P(Capitalised, ChangesTheFirstLetterWhole) {
    const std::string capitalised = capitalisedFirst(GetParam().text);
    EXPECT_EQ(capitalised, GetParam().capitalised);
    // Valid input must stay valid and invalid input stay invalid: a letter is only ever replaced
    // whole.
    EXPECT_EQ(isValidUtf8(capitalised), isValidUtf8(GetParam().text));
}

// Capital letters, digits, punctuation, an empty text and a lone lead byte come back unchanged. A
// lone lead byte before 'A' changes nothing either, so the byte after a broken letter is not taken
// as the first letter.
INSTANTIATE_TEST_SUITE_P(Texts, Capitalised,
                         ::testing::Values(CapitalCase{"не удалось прочитать", "Не удалось прочитать"},
                                           CapitalCase{"файл не найден", "Файл не найден"},
                                           CapitalCase{"ёлка", "Ёлка"}, CapitalCase{"яма", "Яма"},
                                           CapitalCase{"рыба", "Рыба"}, CapitalCase{"папка", "Папка"},
                                           CapitalCase{"abc", "Abc"}, CapitalCase{"Уже", "Уже"},
                                           CapitalCase{"Ёж", "Ёж"}, CapitalCase{"1 раз", "1 раз"},
                                           CapitalCase{"«не»", "«не»"}, CapitalCase{"", ""},
                                           CapitalCase{"\xD0", "\xD0"},
                                           CapitalCase{"\xD0"
                                                       "A",
                                                       "\xD0"
                                                       "A"}),
                         CaseName());

} // namespace
} // namespace kuzbrik::testing
