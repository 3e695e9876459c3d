// Text from files shown where a control character would do harm: on a terminal, in a table.
#pragma once

#include <string>
#include <string_view>

namespace kuzbrik {

// The text with everything a terminal could take as a command written out as \xNN: control
// characters (NUL, ESC, ...), DEL, the C1 controls and bytes that are not UTF-8. File names and
// contents may hold anything; the result is always valid UTF-8.
std::string escapedControls(std::string_view text);

} // namespace kuzbrik
