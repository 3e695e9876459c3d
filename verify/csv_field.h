// One field of a CSV table (RFC 4180, UTF-8) that a spreadsheet shows exactly as written.
#pragma once

#include <string>

namespace kuzbrik {

// The UTF-8 byte order mark that starts a table, so a spreadsheet takes it as UTF-8 on any system.
inline constexpr const char* kCsvByteOrderMark = "\xEF\xBB\xBF";

// Control characters and bytes that are not UTF-8 written as \xNN, a field a spreadsheet would take
// as a formula (starting with =, +, - or @) behind a leading apostrophe, and quotes around a field
// with a comma, a quote or a line break.
std::string csvField(const std::string& raw);

} // namespace kuzbrik
