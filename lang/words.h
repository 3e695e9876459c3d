// Reading a line by word positions: words are separated by the blank alone.
#pragma once

#include <string_view>

namespace kuzbrik {

struct Program;

inline constexpr std::string_view kMissingWord = "!!!";

// 1 plus the number of blanks; an empty text has 1 word.
int wordCount(std::string_view text);

// Word n (from 1), or "!!!" when the text has fewer words.
std::string_view wordAt(std::string_view text, int n);

// Whether the word is an expression at the line being translated: terms joined by "+" and "-",
// each an unsigned integer or the parameter of a "для" loop that is open in the block table.
bool isExpression(std::string_view word, const Program& program);

} // namespace kuzbrik
