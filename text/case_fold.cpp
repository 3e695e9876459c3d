/*
 * Changes letter case in UTF-8 text by a byte scan: Latin capitals move by 32 in place, while a
 * two-byte Cyrillic character is decoded, mapped and encoded again; all other bytes are copied
 * unchanged. Both public functions use isCyrillicAt to confirm a whole two-byte character first,
 * so a lead byte D0 or D1 without its continuation byte is never split.
 */
#include "text/case_fold.h"

#include "text/utf8.h"

namespace kuzbrik {
namespace {

// The Cyrillic letters А..я and Ё, ё are the two-byte characters that begin with D0 or D1.
bool isCyrillicAt(std::string_view utf8, std::size_t at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    return (lead == 0xD0 || lead == 0xD1) && utf8SequenceAt(utf8, at) == 2;
}

char32_t smallLetter(char32_t code) {
    // А..Я (U+0410..U+042F) and а..я (U+0430..U+044F) lie 0x20 apart; Ё and ё fall outside both
    // ranges, so they get their own case. Example: Д U+0414 becomes д U+0434.
    return code >= U'А' && code <= U'Я' ? code + 0x20 : code == U'Ё' ? U'ё' : code;
}

char32_t capitalLetter(char32_t code) {
    return code >= U'а' && code <= U'я' ? code - 0x20 : code == U'ё' ? U'Ё' : code;
}

} // namespace

std::string foldCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c + ('a' - 'A'));
        } else if (isCyrillicAt(utf8, i)) {
            appendUtf8(out, smallLetter(codePointOf(utf8.substr(i, 2))));
            // Skips the continuation byte just consumed. Continuation bytes of other characters
            // are at least 0x80, so they never match 'A'..'Z' and are copied as they are.
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string capitalisedFirst(std::string_view utf8) {
    std::string out(utf8);
    if (out.empty()) {
        return out;
    }
    const auto first = static_cast<unsigned char>(out[0]);
    if (first >= 'a' && first <= 'z') {
        out[0] = static_cast<char>(first - ('a' - 'A'));
    } else if (isCyrillicAt(utf8, 0)) {
        // Every letter these maps produce takes two bytes, as the source does, so replacing two
        // bytes keeps the rest of the string in place.
        out.replace(0, 2, utf8Of(capitalLetter(codePointOf(utf8.substr(0, 2)))));
    }
    return out;
}

} // namespace kuzbrik
