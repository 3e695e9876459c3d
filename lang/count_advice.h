// The count of a move or a repeat as a pupil types it: what in it the translator does not take, and
// the count to write instead.
#pragma once

#include <string>
#include <string_view>

namespace kuzbrik::advice {

// Whether the word has a sign of an expression, "+" or "-".
bool hasSign(std::string_view word);

// "два" -> "2"; empty for a word that is no number in words.
std::string numberInDigits(std::string_view word);

// The first term of an expression word that is neither a number nor empty: a name.
std::string firstName(std::string_view word);

struct CountFix {
    std::string reason; // ends with ": ", the fixed line follows
    std::string count;
};

// What is wrong with a count as typed and the count to write instead; no reason when the word shows
// nothing wrong.
CountFix fixCount(std::string_view count);

} // namespace kuzbrik::advice
