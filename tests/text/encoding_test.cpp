/*
 * Checks the text-encoding helpers: UTF-8 validation, decoding file bytes as UTF-8 or else as
 * Windows-1251 with a leading byte-order mark dropped, the in-place decoder against the copying
 * one, a round trip of the whole code page, and encoding back to Windows-1251 or keeping UTF-8
 * when a character does not fit. The last test fixes how a rewritten file's encoding follows its
 * old bytes, and falls back to the kind's own encoding.
 */
#include "text/encoding.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// "Привет" in Windows-1251.
const std::string kPrivetCp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";

TEST(Encoding, RecognisesValidAndInvalidUtf8) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"ascii only", true},
        {"Привет, ёж", true},
        {kPrivetCp1251, false},
        {"\xC0\xAF", false},         // overlong slash
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\xD0", false},             // cut sequence
        {"\xF0\x9F\x98\x80", true},  // emoji
    };
    for (const auto& c : cases) {
        // Streaming the bytes after a failed check shows which case it was.
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
    }
}

TEST(Encoding, DecodesWindows1251WhenNotUtf8) {
    EXPECT_EQ(decodeFileText(kPrivetCp1251), "Привет");
    EXPECT_EQ(decodeFileText("Привет"), "Привет");
    // The literal is split so that the hex escape ends before '0', which it would otherwise take
    // as another hex digit.
    EXPECT_EQ(decodeFileText("\xEF\xBB\xBF"
                             "0q0000"),
              "0q0000")
        << "a byte-order mark is dropped";
    EXPECT_EQ(cp1251ToUtf8("\xA8\xB8"), "Ёё");
}

// Files are decoded in place when they are read; that must give what decodeFileText gives.
TEST(Encoding, DecodingInPlaceAgreesWithDecodingACopy) {
    // Besides plain cases, covers a mark that is not at the start, a mark alone and an empty text.
    for (const std::string& bytes :
         {kPrivetCp1251, std::string("Привет"),
          std::string("\xEF\xBB\xBF"
                      "0q0000"),
          std::string("a\xEF\xBB\xBF"), std::string("\xEF\xBB\xBF"), std::string()}) {
        std::string text = bytes;
        decodeFileTextInPlace(text);
        EXPECT_EQ(text, decodeFileText(bytes)) << bytes;
    }
}

TEST(Encoding, EveryWindows1251ByteRoundTrips) {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        // 0x98 stays out of the round trip and is checked on its own below. Byte 0 is also left
        // out, because the loop starts at 1.
        if (b != 0x98) {
            all += static_cast<char>(b);
        }
    }
    const std::string utf8 = cp1251ToUtf8(all);
    // ASSERT, so that invalid output stops the test before the round-trip comparison.
    ASSERT_TRUE(isValidUtf8(utf8));
    EXPECT_EQ(utf8ToCp1251(utf8), all);
    // 0x98 has no character in the code page; it is kept as U+0098 rather than dropped.
    EXPECT_EQ(cp1251ToUtf8("a\x98"
                           "b"),
              "a\xC2\x98"
              "b");
}

TEST(Encoding, EncodesAsWindows1251OrKeepsUtf8WhenACharacterDoesNotFit) {
    EXPECT_EQ(encodeFileText("Привет"), kPrivetCp1251);
    // The emoji has no Windows-1251 form, so the whole text stays UTF-8 and no character is lost.
    EXPECT_EQ(encodeFileText("ёж 😀"), "ёж 😀");
    EXPECT_FALSE(utf8ToCp1251("日本").has_value());
}

// A rewritten file keeps its encoding; where the old bytes tell nothing, the kind's own encoding.
TEST(Encoding, ARewrittenTextKeepsItsFilesEncoding) {
    const std::string utf8File = "клетка a1: стена\n";
    const std::string bomFile = "\xEF\xBB\xBFклетка a1: стена\n";
    const std::string cp1251File = kPrivetCp1251 + "\r\n";
    const std::string asciiFile = "a1\n";
    struct Case {
        const char* name;
        // A pointer, so that a file with no old bytes (nullptr) is told apart from an empty old
        // file.
        const std::string* old;
        TextEncoding forNew;
        std::string text;
        std::string bytes;
    };
    // With no old file, forNew decides. Old UTF-8 stays UTF-8 and keeps its mark. Old Windows-1251
    // stays unless a character is missing from it. An ASCII-only old file tells nothing, so forNew
    // decides again.
    const Case cases[] = {
        {"new goal", nullptr, TextEncoding::Utf8, "Привет", "Привет"},
        {"new statement", nullptr, TextEncoding::Cp1251, "Привет", kPrivetCp1251},
        {"UTF-8 file", &utf8File, TextEncoding::Cp1251, "Привет", "Привет"},
        {"UTF-8 file with a mark", &bomFile, TextEncoding::Cp1251, "Привет", "\xEF\xBB\xBFПривет"},
        {"Windows-1251 file", &cp1251File, TextEncoding::Utf8, "Привет", kPrivetCp1251},
        {"Windows-1251 file, a character it lacks", &cp1251File, TextEncoding::Utf8, "Привет 😀", "Привет 😀"},
        {"ASCII file of a goal", &asciiFile, TextEncoding::Utf8, "Привет", "Привет"},
        {"ASCII file of a statement", &asciiFile, TextEncoding::Cp1251, "Привет", kPrivetCp1251},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeReplacingText(c.text, c.old, c.forNew), c.bytes) << c.name;
    }
}

} // namespace
} // namespace kuzbrik::testing
