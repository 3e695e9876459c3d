/*
 * Splits UTF-8 text into characters and converts between UTF-8 and UTF-32, stepping through the
 * bytes with characterLength.
 */
#include "text/utf8.h"

#include <algorithm>

namespace kuzbrik {

namespace {

// The bytes of the character at `at`: a stray byte is a character of its own.
std::size_t characterLength(std::string_view text, std::size_t at) {
    // The max with 1 makes every step advance at least one byte, so the loops below always end
    // even where utf8SequenceAt gives 0.
    return std::max<std::size_t>(utf8SequenceAt(text, at), 1);
}

} // namespace

std::vector<std::string> splitCharacters(std::string_view utf8, std::size_t maxCount) {
    std::vector<std::string> characters;
    // At most one character per byte, and never more than maxCount.
    characters.reserve(std::min(utf8.size(), maxCount));
    for (std::size_t at = 0; at < utf8.size() && characters.size() < maxCount;) {
        const std::size_t length = characterLength(utf8, at);
        characters.emplace_back(utf8.substr(at, length));
        at += length;
    }
    return characters;
}

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = characterLength(utf8, at);
        // Each slice, a stray byte included, gives exactly one code point, matching the characters
        // splitCharacters would cut.
        text += codePointOf(utf8.substr(at, length));
        at += length;
    }
    return text;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string utf8;
    // One byte per code point is the least each takes, and wider characters grow the string.
    utf8.reserve(text.size());
    for (char32_t c : text) {
        appendUtf8(utf8, c);
    }
    return utf8;
}

} // namespace kuzbrik
