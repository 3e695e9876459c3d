#include "lang/normalize.h"

#include "lang/line_reader.h"

#include <algorithm>
#include <cstddef>

namespace kuzbrik {

// The words are written one blank apart from the start of the line: each word moves to the left or
// stays, so the line is rewritten in place while it is read.
void normalizeLineInPlace(std::string& line, bool& inComment) {
    size_t written = 0;
    readLinePieces(line, inComment, [&line, &written](const LinePiece& piece) {
        if (piece.kind != LinePiece::Kind::Word) {
            return;
        }
        if (written != 0) {
            line[written++] = ' ';
        }
        const auto from = line.begin() + static_cast<std::ptrdiff_t>(piece.start);
        std::copy(from, from + static_cast<std::ptrdiff_t>(piece.length),
                  line.begin() + static_cast<std::ptrdiff_t>(written));
        written += piece.length;
    });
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
