#include "lang/normalize.h"

namespace kuzbrik {

// The result is never longer than the text read so far (each character written stands for one read,
// the blank between words for one skipped), so the line can be rewritten in place.
void normalizeLineInPlace(std::string& line, bool& inComment) {
    size_t written = 0;
    bool pendingBlank = false;
    for (char c : line) {
        if (c == '{') {
            inComment = true;
        } else if (c == '}' && inComment) {
            inComment = false;
            c = ' ';
        }
        if (inComment || c == ' ') {
            pendingBlank = written != 0;
            continue;
        }
        if (pendingBlank) {
            line[written++] = ' ';
            pendingBlank = false;
        }
        line[written++] = c;
    }
    line.resize(written);
}

std::string normalizeLine(std::string_view line, bool& inComment) {
    std::string result(line);
    normalizeLineInPlace(result, inComment);
    return result;
}

std::string_view withoutLeadingBlanks(std::string_view line) {
    const size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

} // namespace kuzbrik
