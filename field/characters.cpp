/*
 * Splits UTF-8 by its lead bytes, checking only that the expected continuation bytes follow, and
 * converts single characters to and from code points. A broken sequence falls back to one byte per
 * character.
 */
#include "field/characters.h"

#include <algorithm>

namespace kuzbrik {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at `pos`, or 1 for a stray byte.
std::size_t sequenceLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    // 0xC0, 0xC1 and 0xF5 upward start no sequence and stay single bytes. A sequence that runs
    // past the text or meets a non-continuation byte also counts as one byte, so D0 followed by
    // 'A' gives D0 and 'A' apart.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (pos + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[pos + i]))) {
            return 1;
        }
    }
    return length;
}

} // namespace

std::vector<std::string> splitCharacters(std::string_view utf8, std::size_t maxCount) {
    std::vector<std::string> characters;
    // Every character takes at least one byte, so the text never yields more characters than its
    // byte count.
    characters.reserve(std::min(utf8.size(), maxCount));
    std::size_t pos = 0;
    while (pos < utf8.size() && characters.size() < maxCount) {
        const std::size_t length = sequenceLength(utf8, pos);
        characters.emplace_back(utf8.substr(pos, length));
        pos += length;
    }
    return characters;
}

char32_t codePointOf(std::string_view character) {
    if (character.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1 || character.size() > 4) {
        return lead;
    }
    static constexpr unsigned char kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
    // The mask keeps the lead's payload bits for that length: D0 AF gives (0xD0 & 0x1F) << 6 |
    // 0x2F = 0x42F.
    char32_t code = lead & kLeadMask[character.size()];
    for (std::size_t i = 1; i < character.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    }
    return code;
}

std::string utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000 && (c < 0xD800 || c > 0xDFFF)) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c >= 0x10000 && c <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += '?';
    }
    return out;
}

} // namespace kuzbrik
