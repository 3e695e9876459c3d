// Which names may name a pupil's folder, and how a typed display name is kept.
#include "case_name.h"
#include "classroom/pupil.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

using namespace kuzbrik::classroom;

// A candidate folder name and whether isValidPupilName must accept it.
struct NameCase {
    const char* name;
    std::string text;
    bool valid;
};

class PupilNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PupilNameTest, OnlyNamesThatStayInsideTheClassPass) {
    EXPECT_EQ(isValidPupilName(GetParam().text), GetParam().valid);
}

// The limit is counted in bytes, so 64 ASCII letters pass and 65 fail. Names with a blank or a dot
// inside pass. A leading dot or hyphen, a slash, a tab, a C1 control character (U+0085, encoded as
// C2 85) and bytes that are not valid UTF-8 are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, PupilNameTest,
    ::testing::Values(NameCase{"login", "ivanov", true}, NameCase{"Cyrillic with blank", "Петров Ваня", true},
                      NameCase{"digits and dots inside", "pupil.05", true},
                      NameCase{"64 bytes", std::string(64, 'a'), true}, NameCase{"empty", "", false},
                      NameCase{"65 bytes", std::string(65, 'a'), false}, NameCase{"dot", ".", false},
                      NameCase{"dot dot", "..", false}, NameCase{"hidden", ".x", false},
                      NameCase{"option", "-x", false}, NameCase{"slash", "a/b", false},
                      NameCase{"tab", "a\tb", false}, NameCase{"C1 control", "a\xC2\x85", false},
                      NameCase{"not UTF-8", "\xCF\xE5\xF2\xFF", false}),
    CaseName());

// Text as typed and the display name cleanDisplayName must keep from it.
struct DisplayCase {
    const char* name;
    std::string typed;
    std::string kept;
};

class DisplayNameTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayNameTest, IsTrimmedCleanedAndCut) {
    EXPECT_EQ(cleanDisplayName(GetParam().typed), GetParam().kept);
}

// Joins text to itself the given number of times. A count of zero or less gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// The cut counts letters, not bytes: each «Я» is 2 bytes, so 80 letters are kept out of 100. In
// the last case, 79 «Я» plus « Б» is 81 letters. Cutting to 80 leaves a trailing blank, which is
// then dropped, leaving 79 letters. A line break inside is removed with no blank put in its place.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayNameTest,
    ::testing::Values(DisplayCase{"as typed", "Иванов Петя", "Иванов Петя"},
                      DisplayCase{"blanks at the ends", " \t Иванов Петя  ", "Иванов Петя"},
                      DisplayCase{"line break inside", "Иванов\nПетя", "ИвановПетя"},
                      DisplayCase{"only blanks", "   ", ""},
                      DisplayCase{"too long", repeated("Я", 100), repeated("Я", 80)},
                      DisplayCase{"cut before a blank", repeated("Я", 79) + " Б", repeated("Я", 79)}),
    CaseName());

} // namespace
} // namespace kuzbrik::testing
