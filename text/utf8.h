// UTF-8 byte by byte: the one place that knows how a character is coded. The small steps are inline,
// since the editor's lines and the field's texts run through them a character at a time.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

constexpr bool isUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The bytes of the character that begins with `lead`: 1 for ASCII, 2 to 4 for a lead byte, 0 for a byte
// that begins no character (a continuation, C0, C1, F5..FF).
constexpr std::size_t utf8LeadLength(unsigned char lead) {
    return lead < 0x80                    ? 1
           : lead >= 0xC2 && lead <= 0xDF ? 2
           : lead >= 0xE0 && lead <= 0xEF ? 3
           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                          : 0;
}

// The length of the sequence at `at` when it has a lead byte and all its continuation bytes, or 0.
// Overlong forms and surrogates pass (see utf8CharacterAt).
inline std::size_t utf8SequenceAt(std::string_view text, std::size_t at) {
    const std::size_t length = utf8LeadLength(static_cast<unsigned char>(text[at]));
    if (length == 0 || length > text.size() - at) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!isUtf8Continuation(static_cast<unsigned char>(text[at + i]))) {
            return 0;
        }
    }
    return length;
}

// The length of the well-formed character at `at`, or 0: overlong forms, UTF-16 surrogates and code
// points past U+10FFFF are not UTF-8.
inline std::size_t utf8CharacterAt(std::string_view text, std::size_t at) {
    const std::size_t length = utf8SequenceAt(text, at);
    if (length < 3) {
        return length;
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto second = static_cast<unsigned char>(text[at + 1]);
    const bool bad = (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
                     (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F);
    return bad ? 0 : length;
}

// The code point of one sequence as utf8SequenceAt finds it; a single byte gives its own value.
inline char32_t codePointOf(std::string_view character) {
    if (character.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1 || character.size() > 4) {
        return lead;
    }
    static constexpr unsigned char kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t code = lead & kLeadBits[character.size()];
    for (std::size_t i = 1; i < character.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    }
    return code;
}

constexpr bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Writes a code point of the first 65536 that is no surrogate at `out` (room for three bytes) and
// returns the end: the fast path for text that comes as UTF-16 units, with no check of its own.
inline char* writeBmpUtf8(char16_t unit, char* out) {
    const auto byte = [](unsigned value) { return static_cast<char>(value); };
    if (unit < 0x80) {
        *out++ = byte(unit);
    } else if (unit < 0x800) {
        *out++ = byte(0xC0 | (unit >> 6));
        *out++ = byte(0x80 | (unit & 0x3F));
    } else {
        *out++ = byte(0xE0 | (unit >> 12));
        *out++ = byte(0x80 | ((unit >> 6) & 0x3F));
        *out++ = byte(0x80 | (unit & 0x3F));
    }
    return out;
}

// Writes the UTF-8 form of a code point at `out` (room for four bytes) and returns the end of it. A
// surrogate or a value past U+10FFFF is no character and is written as "?".
inline char* writeUtf8(char32_t c, char* out) {
    const auto byte = [](char32_t value) { return static_cast<char>(value); };
    if (c < 0x10000 && !isSurrogate(c)) {
        out = writeBmpUtf8(static_cast<char16_t>(c), out);
    } else if (c >= 0x10000 && c <= 0x10FFFF) {
        *out++ = byte(0xF0 | (c >> 18));
        *out++ = byte(0x80 | ((c >> 12) & 0x3F));
        *out++ = byte(0x80 | ((c >> 6) & 0x3F));
        *out++ = byte(0x80 | (c & 0x3F));
    } else {
        *out++ = '?';
    }
    return out;
}

inline void appendUtf8(std::string& out, char32_t c) {
    char bytes[4];
    out.append(bytes, static_cast<std::size_t>(writeUtf8(c, bytes) - bytes));
}

// The UTF-8 bytes of a code point.
inline std::string utf8Of(char32_t c) {
    std::string out;
    appendUtf8(out, c);
    return out;
}

// Each element holds the bytes of one character. A byte that does not start a complete UTF-8
// sequence counts as one character on its own, so no input is lost or over-read. At most `maxCount`
// characters are taken from the front; the rest of the text is not looked at.
std::vector<std::string> splitCharacters(std::string_view utf8,
                                         std::size_t maxCount = std::numeric_limits<std::size_t>::max());

// The code points of a text, split as splitCharacters does, and back.
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);

} // namespace kuzbrik
