/*
 * Works out who is handing in and checks the names that end up in files. The login comes from the
 * effective user's password entry, and the environment is read only when that entry is missing. A
 * pupil name is checked code point by code point so that it can name a folder. A typed display
 * name loses controls and end blanks and is cut to length.
 */
#include "classroom/pupil.h"

#include "text/utf8.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace kuzbrik::classroom {
namespace {

// Counted in bytes, not characters: a Cyrillic letter takes two bytes in UTF-8, so at most 32 of
// them fit.
constexpr std::size_t kMaxPupilNameBytes = 64;
// Counted in decoded code points, so the stored UTF-8 may take more bytes than this.
constexpr std::size_t kMaxDisplayNameCharacters = 80;

// C0 and C1 controls and DEL: they would break a line of a file or fool a terminal.
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Only these three are trimmed from a display name's ends: space, tab and no-break space (U+00A0).
bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0;
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

std::string currentLogin() {
    if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr && entry->pw_name != nullptr) {
        return entry->pw_name;
    }
    std::string name = environmentValue("USER");
    return name.empty() ? environmentValue("LOGNAME") : name;
}

bool isValidPupilName(const std::string& name) {
    if (name.empty() || name.size() > kMaxPupilNameBytes || name.front() == '.' || name.front() == '-') {
        return false;
    }
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = utf8CharacterAt(name, at);
        // A length of 0 means the bytes at `at` are not valid UTF-8, and that refuses the whole
        // name.
        if (length == 0) {
            return false;
        }
        const char32_t c = codePointOf(std::string_view(name).substr(at, length));
        if (c == U'/' || isControl(c)) {
            return false;
        }
        at += length;
    }
    return true;
}

std::string cleanDisplayName(const std::string& typed) {
    std::u32string kept;
    for (char32_t c : decodeUtf8(typed)) {
        if (!isControl(c)) {
            kept.push_back(c);
        }
    }
    std::size_t begin = 0;
    std::size_t end = kept.size();
    while (begin < end && isBlank(kept[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(kept[end - 1])) {
        --end;
    }
    // Cutting after the trim can leave a blank at the new end, for example 85 characters whose
    // 80th is a space, so the loop below trims again.
    kept = kept.substr(begin, std::min(end - begin, kMaxDisplayNameCharacters));
    while (!kept.empty() && isBlank(kept.back())) {
        kept.pop_back();
    }
    return encodeUtf8(kept);
}

} // namespace kuzbrik::classroom
