// Splitting a text into lines and joining lines into a text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

// Lines end at CR LF, a lone CR or a lone LF. A final line break does not start another
// line, and an empty text has no lines.
std::vector<std::string> splitLines(std::string_view text);

// Lines joined with the separator between them and none after the last.
std::string joinLines(const std::vector<std::string>& lines, std::string_view separator);

} // namespace kuzbrik
