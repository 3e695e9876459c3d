/*
 * Converts between Windows-1251 and UTF-8 through iconv and chooses the encoding when files are
 * read and written. Reading takes valid UTF-8 as it is, without a leading byte-order mark, and
 * decodes anything else as Windows-1251. Writing prefers Windows-1251 and falls back to UTF-8 when
 * a character does not fit. encodeReplacingText keeps the encoding of the file being replaced.
 */
#include "text/encoding.h"

#include "text/utf8.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace kuzbrik {
namespace {

// One iconv conversion of a whole text; nothing when a character cannot be converted.
std::optional<std::string> convert(const char* to, const char* from, std::string_view input) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    // The first buffer allows 4 bytes per input byte plus 16; for example, 10 input bytes get 56.
    std::string output(input.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char* out = output.data();
    size_t outLeft = output.size();
    bool ok = true;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
            // E2BIG means only that the output is full: iconv has already moved in and inLeft past
            // what it converted. The buffer doubles and out is aimed again, because resize may
            // move the data.
            if (errno == E2BIG) {
                size_t used = output.size() - outLeft;
                output.resize(output.size() * 2);
                out = output.data() + used;
                outLeft = output.size() - used;
                continue;
            }
            // Any other error, such as a character with no place in the target or a cut-off
            // sequence, gives nothing for the whole text.
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) {
        return std::nullopt;
    }
    output.resize(output.size() - outLeft);
    return output;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = utf8CharacterAt(bytes, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string cp1251ToUtf8(std::string_view bytes) {
    // Windows-1251 leaves 0x98 unassigned; glibc refuses it, so it is kept as U+0098.
    std::string result;
    size_t start = 0;
    // The loop runs to i == size, so the text after the last 0x98, or the whole text when there is
    // none, is converted too. Example: "A\x98B" converts "A", appends C2 98, then converts "B".
    for (size_t i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || static_cast<unsigned char>(bytes[i]) == 0x98) {
            auto part = convert("UTF-8", "CP1251", bytes.substr(start, i - start));
            result += part.value_or(std::string());
            if (i < bytes.size()) {
                result += "\xC2\x98";
            }
            start = i + 1;
        }
    }
    return result;
}

std::optional<std::string> utf8ToCp1251(std::string_view utf8) {
    if (!isValidUtf8(utf8)) {
        return std::nullopt;
    }
    return convert("CP1251", "UTF-8", utf8);
}

// A byte-order mark that some editors write is no character of the text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string decodeFileText(std::string_view bytes) {
    if (isValidUtf8(bytes)) {
        if (bytes.starts_with(kByteOrderMark)) {
            bytes.remove_prefix(kByteOrderMark.size());
        }
        return std::string(bytes);
    }
    return cp1251ToUtf8(bytes);
}

void decodeFileTextInPlace(std::string& text) {
    if (!isValidUtf8(text)) {
        text = cp1251ToUtf8(text);
    } else if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
}

std::string encodeFileText(std::string_view utf8) {
    if (auto single = utf8ToCp1251(utf8)) {
        return *single;
    }
    return std::string(utf8);
}

std::string encodeFileTextAs(std::string_view utf8, TextEncoding encoding) {
    return encoding == TextEncoding::Cp1251 ? encodeFileText(utf8) : std::string(utf8);
}

std::string encodeReplacingText(std::string_view utf8, const std::string* oldBytes, TextEncoding forNewFile) {
    if (oldBytes == nullptr) {
        return encodeFileTextAs(utf8, forNewFile);
    }
    // An old file of only ASCII bytes, or an empty one, reads the same in both encodings, so it
    // does not tell which one to keep.
    const bool ascii = std::all_of(oldBytes->begin(), oldBytes->end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        return encodeFileTextAs(utf8, forNewFile);
    }
    if (!isValidUtf8(*oldBytes)) {
        // Old bytes that are not UTF-8 mark a Windows-1251 file; encodeFileText still falls back
        // to UTF-8 when a character does not fit.
        return encodeFileText(utf8);
    }
    // An old UTF-8 file with non-ASCII text gets UTF-8 again, with a byte-order mark exactly when
    // it had one.
    std::string text = oldBytes->starts_with(kByteOrderMark) ? std::string(kByteOrderMark) : std::string();
    return text.append(utf8);
}

} // namespace kuzbrik
