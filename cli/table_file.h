// Writing a table (CSV, HTML) that a command made to the file a user named.
#pragma once

#include "text/result.h"

#include <string>

namespace kuzbrik::cli {

// A table for a device or a pipe (/dev/null, /dev/stdout, a named pipe) is written straight into it;
// a file is replaced whole, through a temporary file beside it, so a failed write leaves the old one.
Status writeTable(const std::string& path, const std::string& text);

} // namespace kuzbrik::cli
