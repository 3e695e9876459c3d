#include "lang/words.h"

#include "lang/program.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace kuzbrik {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool fitsIn32Bits(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// The outermost "для" loop still open whose parameter has this name; 0 when none is.
int openLoopNamed(const Program& program, std::string_view name) {
    for (int i = 1; i <= program.blockCount; ++i) {
        const TBlock& block = program.blockTable[static_cast<size_t>(i)];
        if (block.endLine == 0 && block.loopName == name) {
            return i;
        }
    }
    return 0;
}

// A number's value; a number too big for 32 bits is marked and read no further.
ExpressionTerm numberTerm(std::string_view digits) {
    ExpressionTerm term;
    std::int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (!fitsIn32Bits(value)) {
            term.tooBig = true;
            return term;
        }
    }
    term.number = static_cast<std::int32_t>(value);
    return term;
}

// Reads the terms of an expression one after another, each name looked up in the block table once:
// a long word repeats a few names, and each look-up goes through the whole table.
class ExpressionReader {
public:
    explicit ExpressionReader(const Program& program) : program_(program) {}

    // The term; false when it is neither a number nor the parameter of an open loop.
    bool read(std::string_view text, ExpressionTerm& term) {
        if (std::all_of(text.begin(), text.end(), isDigit)) {
            term = numberTerm(text); // an empty term only stands for an empty word: 0
            return true;
        }
        auto known = blocks_.find(text);
        if (known == blocks_.end()) {
            known = blocks_.emplace(text, openLoopNamed(program_, text)).first;
        }
        const int block = known->second;
        term = ExpressionTerm{};
        term.block = static_cast<std::uint16_t>(block);
        return block != 0;
    }

private:
    const Program& program_;
    std::unordered_map<std::string_view, int> blocks_;
};

} // namespace

bool isSign(char c) {
    return c == '+' || c == '-';
}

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

bool readExpression(std::string_view word, const Program& program, std::vector<ExpressionTerm>& terms) {
    const size_t before = terms.size();
    ExpressionReader reader(program);
    size_t start = 0;
    bool minus = false;
    if (!word.empty() && isSign(word[0])) {
        minus = word[0] == '-';
        start = 1;
    }
    // Each pass reads the term after a sign (a missing first sign means plus). Only an empty word has
    // an empty term: two signs in a row or a sign at the end leave one and refuse the word.
    while (true) {
        size_t end = start;
        while (end < word.size() && !isSign(word[end])) {
            ++end;
        }
        const std::string_view text = word.substr(start, end - start);
        ExpressionTerm term;
        if ((text.empty() && !word.empty()) || !reader.read(text, term)) {
            terms.resize(before);
            return false;
        }
        term.minus = minus;
        terms.push_back(term);
        if (end == word.size()) {
            terms.back().last = true;
            return true;
        }
        minus = word[end] == '-';
        start = end + 1;
    }
}

} // namespace kuzbrik
