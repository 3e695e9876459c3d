// The first line of a file's bytes, for the files of which only the first line counts.
#pragma once

#include <string_view>

namespace kuzbrik {

// The bytes before the first CR or LF; all of them when there is none.
inline std::string_view firstLine(std::string_view bytes) {
    return bytes.substr(0, bytes.find_first_of("\r\n"));
}

} // namespace kuzbrik
