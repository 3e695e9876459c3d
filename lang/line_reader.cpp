/*
 * Collects a line's words through the shared reader, skipping comments.
 */
#include "lang/line_reader.h"

namespace kuzbrik {

std::vector<std::string_view> lineWords(std::string_view line, bool& inComment) {
    std::vector<std::string_view> words;
    readLinePieces(line, inComment, [&](const LinePiece& piece) {
        if (piece.kind == LinePiece::Kind::Word) {
            // The views point into `line` and live only as long as it.
            words.push_back(line.substr(piece.start, piece.length));
        }
    });
    return words;
}

} // namespace kuzbrik
