/*
 * Copies text one UTF-8 character at a time. A control character, and every byte that does not
 * start a valid character, is replaced by \xNN in upper-case hex, one \xNN per byte.
 */
#include "text/escape.h"

#include "text/utf8.h"

#include <cstddef>

namespace kuzbrik {
namespace {

bool isControl(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return first < 0x20 || first == 0x7F;
    }
    // In UTF-8 the C1 controls are C2 80..C2 9F; C2 A0 and above are printable.
    return first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0; // U+0080..U+009F
}

} // namespace

std::string escapedControls(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8CharacterAt(text, at);
        // A length of 0 marks an invalid byte; taking just that one byte escapes it and lets the
        // scan go on from the next byte.
        const std::string_view character = text.substr(at, length == 0 ? 1 : length);
        if (length != 0 && !isControl(character)) {
            out += character;
        } else {
            for (char c : character) {
                const auto byte = static_cast<unsigned char>(c);
                out += "\\x";
                // High nibble first: ESC 0x1B gives "\x1B".
                out += kHex[byte >> 4];
                out += kHex[byte & 0x0F];
            }
        }
        at += character.size();
    }
    return out;
}

} // namespace kuzbrik
