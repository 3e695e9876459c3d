#include "lang/words.h"

#include "lang/program.h"

#include <algorithm>
#include <unordered_set>

namespace kuzbrik {
namespace {

bool isSign(char c) {
    return c == '+' || c == '-';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A term that is not all digits must be the parameter of a "для" loop that is still open.
bool isOpenLoopName(std::string_view term, const Program& program) {
    for (int i = 1; i <= program.blockCount; ++i) {
        const TBlock& block = program.blockTable[i];
        if (block.endLine == 0 && block.loopName == term) {
            return true;
        }
    }
    return false;
}

bool isGoodTerm(std::string_view term, const Program& program) {
    if (std::all_of(term.begin(), term.end(), isDigit)) {
        return true; // a literal, or the empty term before a leading sign
    }
    return isOpenLoopName(term, program);
}

} // namespace

int wordCount(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), ' '));
}

std::string_view wordAt(std::string_view text, int n) {
    size_t start = 0;
    for (int i = 1; i < n; ++i) {
        const size_t blank = text.find(' ', start);
        if (blank == std::string_view::npos) {
            return kMissingWord;
        }
        start = blank + 1;
    }
    const size_t end = text.find(' ', start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string_view WordCursor::next() {
    const std::string_view word = peek();
    const size_t blank = rest.find(' ');
    done = blank == std::string_view::npos;
    rest = done ? std::string_view() : rest.substr(blank + 1);
    return word;
}

std::string_view WordCursor::peek() const {
    return done ? kMissingWord : rest.substr(0, rest.find(' '));
}

void WordCursor::skip(int count) {
    for (int i = 0; i < count; ++i) {
        next();
    }
}

bool isExpression(std::string_view word, const Program& program) {
    // The terms are the pieces between signs; two signs in a row or a sign at the end leave an empty
    // term after the first piece.
    if (!word.empty() && isSign(word.back())) {
        return false;
    }
    // A name already found open is not looked up again: a long word repeats a few names, and each
    // look-up goes through the whole block table.
    std::unordered_set<std::string_view> openNames;
    size_t start = 0;
    for (size_t i = 0; i <= word.size(); ++i) {
        if (i < word.size() && !isSign(word[i])) {
            continue;
        }
        const std::string_view term = word.substr(start, i - start);
        if (term.empty() && start != 0) {
            return false;
        }
        if (!openNames.contains(term)) {
            if (!isGoodTerm(term, program)) {
                return false;
            }
            if (!term.empty() && !isDigit(term[0])) {
                openNames.insert(term);
            }
        }
        start = i + 1;
    }
    return true;
}

} // namespace kuzbrik
