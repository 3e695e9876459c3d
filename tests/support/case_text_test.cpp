// The names made for the cases of parameterised tests: gtest aborts the whole program on a name that
// is empty, holds anything but [A-Za-z0-9_] or comes twice, so no text may lead to one.
#include "case_name.h"
#include "case_text.h"

#include <gtest/gtest.h>

#include <random>

namespace kuzbrik::testing {
namespace {

// The callers check the length separately.
bool isValidName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        const bool valid =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!valid) {
            return false;
        }
    }
    return true;
}

TEST(CaseText, SpellsRussianInLatinAndKeepsCapitals) {
    // Ё gives the capitalised "Yo", and the space after the word closes it.
    EXPECT_EQ(identifierOf("Ёжик в тумане"), "Yozhik_v_tumane");
    EXPECT_EQ(identifierOf("слово c7: КОТ"), "slovo_c7_KOT");
    // ъ has no spelling and drops out, so "объезд" reads "obezd".
    EXPECT_EQ(identifierOf("щука, объезд и подъём"), "shchuka_obezd_i_podyom");
    EXPECT_EQ(identifierOf("second header"), "second_header");
    EXPECT_EQ(identifierOf("HintSuccess"), "HintSuccess");
}

TEST(CaseText, SpellsOutTheSignOfANumber) {
    EXPECT_EQ(identifierOf("шаг -1"), "shag_minus_1");
    // The second '-' is also followed by a digit, so it becomes a word between the two numbers.
    EXPECT_EQ(identifierOf("-2147483647-1"), "minus_2147483647_minus_1");
    EXPECT_EQ(identifierOf("+4"), "plus_4");
    EXPECT_EQ(identifierOf("клетки b1-h8"), "kletki_b1_h8") << "a dash between cells is no sign";
}

TEST(CaseText, WritesControlsStrayBytesAndOtherCharactersAsCodes) {
    // Built with an explicit length so the NUL byte stays inside the string.
    EXPECT_EQ(identifierOf(std::string("a\0b\tc", 5)), "a_x00_b_x09_c");
    EXPECT_EQ(identifierOf("\xCF\xF0"), "xCF_xF0");
    EXPECT_EQ(identifierOf("\xD0"), "xD0") << "a letter cut in half";
    EXPECT_EQ(identifierOf("\xED\xA0\x80"), "xED_xA0_x80") << "a UTF-16 surrogate";
    EXPECT_EQ(identifierOf("ёж и €"), "yozh_i_u20AC");
    EXPECT_EQ(identifierOf("«не» – да"), "ne_da") << "quotes and dashes only part words";
}

TEST(CaseText, NeverGivesAnEmptyOrOverlongName) {
    EXPECT_EQ(identifierOf(""), "empty");
    EXPECT_EQ(identifierOf(" !!! "), "empty");
    EXPECT_EQ(identifierOf("один два три четыре", 12), "odin_dva_tri");
    // With 11 the last '_' within reach is the one after "dva", so "tri" is dropped whole.
    EXPECT_EQ(identifierOf("один два три четыре", 11), "odin_dva");
    // With no '_' in reach, the name is cut hard at the limit.
    EXPECT_EQ(identifierOf("абвгдеёжзийклмнопрстуф", 10), "abvgdeyozh");
}

TEST(CaseText, AnyBytesMakeAValidName) {
    // A fixed seed makes the 2000 random byte strings the same on every run.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 23, so the empty text and texts over the limit both occur.
        std::string text(random() % 24, '\0');
        for (char& c : text) {
            c = static_cast<char>(random() % 256);
        }
        const std::string name = identifierOf(text, 20);
        EXPECT_TRUE(isValidName(name)) << name;
        EXPECT_LE(name.size(), 20u) << name;
    }
}

TEST(CaseText, PrintableTextKeepsLettersAndEscapesTheRest) {
    EXPECT_EQ(printableText("Кузябрик, ёж и €"), "Кузябрик, ёж и €");
    EXPECT_EQ(printableText("красный\x1b[31m"), "красный\\x1B[31m");
    EXPECT_EQ(printableText("\xC2\x85\xD0"), "\\xC2\\x85\\xD0");
}

TEST(CaseText, ALaterCaseOfTheSameNameGetsANumber) {
    // These calls share one static set, so their order matters: index 0 clears it.
    EXPECT_EQ(uniqueCaseName("a", 0), "a");
    EXPECT_EQ(uniqueCaseName("a", 1), "a_2");
    // "a_2" was already taken by the call before, so even this literal gets a suffix.
    EXPECT_EQ(uniqueCaseName("a_2", 2), "a_2_2");
    EXPECT_EQ(uniqueCaseName("a", 3), "a_3");
    EXPECT_EQ(uniqueCaseName("a", 0), "a") << "index 0 starts the names of the next instantiation";
}

struct Named {
    const char* name;
};

struct Described {
    int count;
};

// Described has no name field, so this overload makes it NamedByData.
std::string caseName(const Described& c) {
    return std::to_string(c.count) + " раз";
}

TEST(CaseName, NamesAndPrintsByTheNameFieldOrByTheData) {
    // The name-field path only turns the text into an identifier, while the data path prints the
    // text in quotes.
    EXPECT_EQ(CaseName()(::testing::TestParamInfo<Named>(Named{"two words"}, 0)), "two_words");
    EXPECT_EQ(CaseName()(::testing::TestParamInfo<Described>(Described{-2}, 0)), "minus_2_raz");
    EXPECT_EQ(::testing::PrintToString(Named{"two words"}), "two words");
    EXPECT_EQ(::testing::PrintToString(Described{3}), "\"3 раз\"");
}

} // namespace
} // namespace kuzbrik::testing
