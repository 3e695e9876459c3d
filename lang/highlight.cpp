#include "lang/highlight.h"

#include "lang/language_words.h"
#include "text/utf8.h"

#include <algorithm>

#include <string>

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

class LineHighlighter {
public:
    LineHighlighter(std::string_view line, bool& inComment) : line_(line), inComment_(inComment) {}

    std::vector<HighlightSpan> run() {
        while (pos_ < line_.size()) {
            if (inComment_) {
                readComment();
            } else if (line_[pos_] == ' ') {
                advance();
            } else if (line_[pos_] == '{') {
                inComment_ = true;
                commentStart_ = units_;
                advance();
            } else {
                classify(readWord());
            }
        }
        if (inComment_ && units_ > commentStart_) {
            spans_.push_back({commentStart_, units_ - commentStart_, HighlightKind::Comment});
        }
        return spans_;
    }

private:
    void advance() {
        const auto byte = static_cast<unsigned char>(line_[pos_]);
        units_ += unitsOfLeadByte(byte);
        pos_ += static_cast<size_t>(bytesOfLeadByte(byte));
    }

    void readComment() {
        while (pos_ < line_.size() && line_[pos_] != '}') {
            advance();
        }
        if (pos_ < line_.size()) {
            advance(); // the closing brace belongs to the comment
            spans_.push_back({commentStart_, units_ - commentStart_, HighlightKind::Comment});
            inComment_ = false;
        }
    }

    Word readWord() {
        Word word;
        word.start = units_;
        const size_t first = pos_;
        while (pos_ < line_.size() && line_[pos_] != ' ' && line_[pos_] != '{') {
            advance();
        }
        word.text = std::string(line_.substr(first, pos_ - first));
        word.length = units_ - word.start;
        return word;
    }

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
    bool& inComment_;
    size_t pos_ = 0;
    int units_ = 0;
    int commentStart_ = 0;
    bool nameFollows_ = false;
    std::vector<HighlightSpan> spans_;
};

} // namespace

std::vector<HighlightSpan> highlightLine(std::string_view line, bool& inComment) {
    return LineHighlighter(line, inComment).run();
}

} // namespace kuzbrik
