// Splitting UTF-8 text into characters, for file formats whose positions count characters.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

// Each element holds the bytes of one character. A byte that does not start a valid UTF-8
// sequence counts as one character on its own, so no input is lost or over-read. At most `maxCount`
// characters are taken from the front; the rest of the text is not looked at.
std::vector<std::string> splitCharacters(std::string_view utf8,
                                         std::size_t maxCount = std::numeric_limits<std::size_t>::max());

// The code point of one character as splitCharacters returns it (a stray byte gives its value).
char32_t codePointOf(std::string_view character);

// The UTF-8 bytes of a code point (a value outside Unicode gives "?").
std::string utf8Of(char32_t codePoint);

} // namespace kuzbrik
