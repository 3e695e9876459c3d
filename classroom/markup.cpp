/*
 * Escapes text for HTML or SVG: escapedControls rewrites control characters first, then & < > " '
 * become entities in a single pass, so the '&' of an entity just written is never escaped again.
 */
#include "classroom/markup.h"

#include "text/escape.h"

namespace kuzbrik::classroom {

std::string escapedMarkup(std::string_view text) {
    const std::string clean = escapedControls(text);
    std::string escaped;
    escaped.reserve(clean.size());
    for (const char c : clean) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace kuzbrik::classroom
