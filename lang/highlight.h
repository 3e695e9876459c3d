// What an editor colours in a program line: the language's words, numbers, comments and procedure
// names. Words and comments are found by the translator's own line reader (lang/line_reader.h), and
// words are matched exactly.
#pragma once

#include <string_view>
#include <vector>

namespace kuzbrik {

enum class HighlightKind { Keyword, Number, Comment, ProcedureName };

// Positions and lengths count UTF-16 code units, as Qt's text classes do.
struct HighlightSpan {
    int start = 0;
    int length = 0;
    HighlightKind kind = HighlightKind::Keyword;

    bool operator==(const HighlightSpan&) const = default;
};

// The spans of one line, in order. `inComment` says whether a "{" comment is open when the line
// begins, and on return whether one is still open at its end.
std::vector<HighlightSpan> highlightLine(std::string_view line, bool& inComment);

} // namespace kuzbrik
