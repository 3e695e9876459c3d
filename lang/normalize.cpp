#include "lang/normalize.h"

namespace kuzbrik {

std::string normalizeLine(std::string_view line, bool& inComment) {
    std::string result;
    result.reserve(line.size());
    bool pendingBlank = false;
    for (char c : line) {
        if (c == '{') {
            inComment = true;
        } else if (c == '}' && inComment) {
            inComment = false;
            c = ' ';
        }
        if (inComment || c == ' ') {
            pendingBlank = !result.empty();
            continue;
        }
        if (pendingBlank) {
            result += ' ';
            pendingBlank = false;
        }
        result += c;
    }
    return result;
}

std::string_view withoutLeadingBlanks(std::string_view line) {
    const size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

} // namespace kuzbrik
