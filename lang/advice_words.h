// The words of a pupil's line as the advice reads them: split as the translator splits them, compared
// with the language's words whatever their case, "ё" or keyboard layout, and put back into a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik::advice {

using Words = std::vector<std::string>;

std::string quoted(std::string_view text); // «text»
std::string joined(const Words& words, size_t from = 0, std::string_view separator = " ");

// The line's words as the translator's line reader finds them, tabs taken for blanks and comments left
// out.
Words wordsOf(std::string_view line);
// The same for one line of several: `inComment` carries a comment left open from line to line.
Words wordsOf(std::string_view line, bool& inComment);

// Small letters, and "е" for "ё", as the language's words are written.
std::string lowered(std::string_view word);

// Latin letters that look like Russian ones turned into those: a word typed with the keyboard in the
// other language.
std::string russianLookalikes(std::string_view word);

// A word of the language that may begin a line.
bool beginsLine(std::string_view word);

int editDistance(const std::u32string& a, const std::u32string& b);

// The word of the language that begins a line and is nearest to `word`: one letter off for short
// words, two for longer ones. Empty when none is that near.
std::string nearestLineStart(std::string_view word);

// Every word that is one of the language's words once written small and with "е".
Words withLanguageSpelling(const Words& words);

} // namespace kuzbrik::advice
