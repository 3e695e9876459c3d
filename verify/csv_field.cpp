/*
 * Escapes control bytes first. It then puts an apostrophe in front of a field that begins with a
 * formula character, and adds quotes only if a comma, a quote or a line break is left, doubling
 * each quote inside. The apostrophe goes in before the quoting, so it ends up inside the quotes.
 */
#include "verify/csv_field.h"

#include "text/escape.h"

#include <string_view>

namespace kuzbrik {

std::string csvField(const std::string& raw) {
    std::string text = escapedControls(raw);
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos) {
        text.insert(0, 1, '\'');
    }
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

} // namespace kuzbrik
