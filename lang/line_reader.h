// How a program line is read: words are separated by blanks alone (a tab belongs to the word it
// touches), "{" opens a comment that the next "}" closes, on the same line or a later one, and a
// comment separates the words on either side of it. The translator, the advice on a faulty line and
// the editor's highlighting all read lines through this one reader.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace kuzbrik {

struct LinePiece {
    enum class Kind { Word, Comment };
    Kind kind = Kind::Word;
    std::size_t start = 0; // bytes into the line
    std::size_t length = 0;
};

// Where the word that begins at `pos` ends: at the next blank or "{", or at the end of the line.
// A plain scan: find_first_of() with a set of characters searches the set for every byte.
inline std::size_t wordEnd(std::string_view line, std::size_t pos) {
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '{') {
        ++pos;
    }
    return pos;
}

// Calls visit(const LinePiece&) for each word and comment of the line, in order; a comment spans its
// braces. `inComment` says whether a comment is open when the line begins, and on return whether one
// is still open at its end. `visit` may rewrite the bytes of the line before the piece's end.
template <typename Visit> void readLinePieces(std::string_view line, bool& inComment, Visit&& visit) {
    std::size_t pos = 0;
    std::size_t commentStart = 0;
    while (pos < line.size()) {
        if (inComment) {
            const std::size_t close = line.find('}', pos);
            if (close == std::string_view::npos) {
                break;
            }
            pos = close + 1;
            inComment = false;
            visit(LinePiece{LinePiece::Kind::Comment, commentStart, pos - commentStart});
        } else if (line[pos] == ' ') {
            ++pos;
        } else if (line[pos] == '{') {
            inComment = true;
            commentStart = pos++;
        } else {
            const std::size_t end = wordEnd(line, pos);
            visit(LinePiece{LinePiece::Kind::Word, pos, end - pos});
            pos = end;
        }
    }
    if (inComment && line.size() > commentStart) {
        visit(LinePiece{LinePiece::Kind::Comment, commentStart, line.size() - commentStart});
    }
}

// The words of the line, as views into it.
std::vector<std::string_view> lineWords(std::string_view line, bool& inComment);

} // namespace kuzbrik
