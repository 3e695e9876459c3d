// Splitting a line of a goal file into words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

struct GoalToken {
    std::string text; // as written, for messages and for the letters of a word
    std::string key;  // as looked up: lower case, ё read as е
};

// The words of one line without its comment. Blanks, tabs, ':', ',', ';' and '.' separate words;
// a dash ('-', '–' or '—') is a word of its own, so that "b1-h8" reads as "b1", "-", "h8".
std::vector<GoalToken> goalTokens(std::string_view line);

} // namespace kuzbrik
