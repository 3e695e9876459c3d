#include "lang/highlight.h"

#include "lang/language_words.h"
#include "lang/line_reader.h"
#include "text/utf8.h"

#include <algorithm>

#include <string>
#include <utility>

namespace kuzbrik {
namespace {

// A word of the line with its place in UTF-16 units.
struct Word {
    std::string text;
    int start = 0;
    int length = 0;
};

// UTF-16 units of the code point whose UTF-8 form begins with this byte.
int unitsOfLeadByte(unsigned char byte) {
    return utf8LeadLength(byte) == 4 ? 2 : 1;
}

// A stray byte is passed over on its own.
int bytesOfLeadByte(unsigned char byte) {
    return static_cast<int>(std::max<std::size_t>(utf8LeadLength(byte), 1));
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The unsigned integers among the terms of a word ("3", "n+10", "-2"), each term found between the
// signs "+" and "-". Units are counted as the word is walked, since a name term may be Cyrillic.
void addNumbers(const Word& word, std::vector<HighlightSpan>& spans) {
    const std::string_view text = word.text;
    size_t termStart = 0;
    int termUnits = word.start;
    int units = word.start;
    for (size_t pos = 0; pos <= text.size();) {
        if (pos == text.size() || text[pos] == '+' || text[pos] == '-') {
            const std::string_view term = text.substr(termStart, pos - termStart);
            if (isDigits(term)) {
                spans.push_back({termUnits, static_cast<int>(term.size()), HighlightKind::Number});
            }
            if (pos == text.size()) {
                break;
            }
            ++pos;
            ++units;
            termStart = pos;
            termUnits = units;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[pos]);
        units += unitsOfLeadByte(byte);
        pos += static_cast<size_t>(bytesOfLeadByte(byte));
    }
}

// Turns byte offsets of a line into UTF-16 units, walking forward: the offsets asked for only grow.
class UnitCounter {
public:
    explicit UnitCounter(std::string_view line) : line_(line) {}

    int at(size_t offset) {
        for (; pos_ < offset && pos_ < line_.size(); ++pos_) {
            const auto byte = static_cast<unsigned char>(line_[pos_]);
            if (!isUtf8Continuation(byte)) { // each code point counts at its first byte
                units_ += unitsOfLeadByte(byte);
            }
        }
        return units_;
    }

private:
    std::string_view line_;
    size_t pos_ = 0;
    int units_ = 0;
};

class LineHighlighter {
public:
    explicit LineHighlighter(std::string_view line) : line_(line), units_(line) {}

    void add(const LinePiece& piece) {
        const int start = units_.at(piece.start);
        const int length = units_.at(piece.start + piece.length) - start;
        if (piece.kind == LinePiece::Kind::Comment) {
            spans_.push_back({start, length, HighlightKind::Comment});
        } else {
            classify(Word{std::string(line_.substr(piece.start, piece.length)), start, length});
        }
    }

    std::vector<HighlightSpan> spans() && { return std::move(spans_); }

private:
    void classify(const Word& word) {
        if (nameFollows_) {
            nameFollows_ = false;
            spans_.push_back({word.start, word.length, HighlightKind::ProcedureName});
            return;
        }
        // A condition's last word carries the colon of a "когда" line: "можно:", "красный:".
        std::string_view text = word.text;
        const bool colon = text.size() > 1 && text.back() == ':';
        if (colon) {
            text.remove_suffix(1);
        }
        if (findLanguageWord(text) != nullptr) {
            spans_.push_back({word.start, word.length - (colon ? 1 : 0), HighlightKind::Keyword});
            nameFollows_ = text == "процедура" || text == "исполнить";
            return;
        }
        addNumbers(word, spans_);
    }

    std::string_view line_;
    UnitCounter units_;
    bool nameFollows_ = false;
    std::vector<HighlightSpan> spans_;
};

} // namespace

std::vector<HighlightSpan> highlightLine(std::string_view line, bool& inComment) {
    LineHighlighter highlighter(line);
    readLinePieces(line, inComment, [&highlighter](const LinePiece& piece) { highlighter.add(piece); });
    return std::move(highlighter).spans();
}

} // namespace kuzbrik
