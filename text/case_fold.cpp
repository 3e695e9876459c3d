#include "text/case_fold.h"

namespace kuzbrik {

std::string foldCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c + ('a' - 'A'));
        } else if ((c == 0xD0 || c == 0xD1) && i + 1 < utf8.size()) {
            int code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            code = (code >= 0x410 && code <= 0x42F) ? code + 0x20 : (code == 0x401 ? 0x451 : code);
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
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
        return out;
    }
    const bool twoBytes = out.size() >= 2 && (first == 0xD0 || first == 0xD1) &&
                          (static_cast<unsigned char>(out[1]) & 0xC0) == 0x80;
    if (!twoBytes) {
        return out;
    }
    const int code = ((first & 0x1F) << 6) | (static_cast<unsigned char>(out[1]) & 0x3F);
    const int capital = code >= 0x430 && code <= 0x44F ? code - 0x20 : code == 0x451 ? 0x401 : code;
    out[0] = static_cast<char>(0xC0 | (capital >> 6));
    out[1] = static_cast<char>(0x80 | (capital & 0x3F));
    return out;
}

} // namespace kuzbrik
