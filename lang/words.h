// Reading a line by word positions: words are separated by the blank alone.
#pragma once

#include <string_view>
#include <vector>

namespace kuzbrik {

struct Program;
struct ExpressionTerm;

inline constexpr std::string_view kMissingWord = "!!!";

// 1 plus the number of blanks; an empty text has 1 word.
int wordCount(std::string_view text);

// Word n (from 1), or "!!!" when the text has fewer words.
std::string_view wordAt(std::string_view text, int n);

// Walks the words of a line from the first, as wordAt counts them: past the last word it gives
// kMissingWord.
struct WordCursor {
    explicit WordCursor(std::string_view text) : rest(text) {}

    std::string_view next();
    std::string_view peek() const;
    void skip(int count);
    bool atEnd() const { return done; } // every word has been read

    std::string_view rest;
    bool done = false;
};

// The signs that join the terms of an expression.
bool isSign(char c);

// Reads an expression word at the line being translated: terms joined by "+" and "-" (the first may
// have a sign of its own), each an unsigned integer or the parameter of a "для" loop that is open in
// the block table. Appends its terms, each name resolved to its block, and returns true; returns
// false and appends nothing when the word is no expression.
//
// A name belongs to the outermost open loop of that name (the first in table order): the one rule by
// which a loop parameter is found.
bool readExpression(std::string_view word, const Program& program, std::vector<ExpressionTerm>& terms);

} // namespace kuzbrik
