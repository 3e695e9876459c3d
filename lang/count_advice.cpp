/*
 * Examines a move's or a repeat's count as the pupil typed it and proposes a count the translator
 * accepts. fixCount tries its checks in a fixed order, and the first one that matches decides the
 * advice. The order is: a number in words, a product, characters that are no digit, sign or letter
 * (including fractions), doubled or trailing signs, and finally a name standing where a number
 * belongs. Small helpers rebuild the proposed count: signs squeezed, first run of digits, computed
 * product. hasSign, numberInDigits and firstName are also used by the line advice.
 */
#include "lang/count_advice.h"

#include "lang/advice_words.h"
#include "lang/words.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kuzbrik::advice {
namespace {

// The first term of an expression word that is neither a number nor empty: a name.

// Signs doubled or standing at the end removed: "2++3" -> "2+3", "2+" -> "2".

std::string withSignsBetweenTerms(std::string_view word) {
    // Keeps the first sign of each run and drops the rest: "2+-3" gives "2+3". A leading sign
    // stays, because result is empty when it is seen.
    std::string result;
    for (char c : word) {
        if (isSign(c) && !result.empty() && isSign(result.back())) {
            continue;
        }
        result += c;
    }
    // Trailing signs are stripped after the loop, so "2+" gives "2" and "+" gives the empty
    // string.
    while (!result.empty() && isSign(result.back())) {
        result.pop_back();
    }
    return result;
}

// ASCII digits only.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A word that may name a loop's parameter: letters only (Latin, Russian, "_").

bool isLetterName(std::string_view term) {
    // Any byte of 0x80 or above counts as a letter, so each byte of a UTF-8 Cyrillic letter passes
    // on its own.
    return !term.empty() && std::all_of(term.begin(), term.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
               static_cast<unsigned char>(c) >= 0x80;
    });
}

// The first run of digits in the word, or "1" when it has none.

std::string firstDigits(std::string_view word) {
    // "2.5" gives "2" and "abc" gives "1". When the digits run to the end, substr with npos takes
    // the rest of the word.
    const size_t start = word.find_first_of("0123456789");
    if (start == std::string_view::npos) {
        return "1";
    }
    const size_t end = word.find_first_not_of("0123456789", start);
    return std::string(word.substr(start, end == std::string_view::npos ? end : end - start));
}

// "2*3" -> "6"; empty for any other word, or a product too large to walk.

std::string product(std::string_view word) {
    // Each factor must be one to three digits, so the product is at most 999 * 999 = 998001. That
    // fits an int, and stoi never sees a non-digit. "2*3*4" fails because "3*4" is not digits.
    const size_t star = word.find('*');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.size() < 4 && std::all_of(part.begin(), part.end(), isDigit);
    };
    if (star == std::string_view::npos || !digits(word.substr(0, star)) || !digits(word.substr(star + 1))) {
        return {};
    }
    return std::to_string(std::stoi(std::string(word.substr(0, star))) *
                          std::stoi(std::string(word.substr(star + 1))));
}

} // namespace

bool hasSign(std::string_view word) {
    return std::any_of(word.begin(), word.end(), isSign);
}

std::string numberInDigits(std::string_view word) {
    // Lower-case number words, in the masculine and feminine forms a count may be written in.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kNumbers{
        {{"один", "1"},
         {"одну", "1"},
         {"два", "2"},
         {"две", "2"},
         {"три", "3"},
         {"четыре", "4"},
         {"пять", "5"},
         {"шесть", "6"},
         {"семь", "7"},
         {"восемь", "8"},
         {"девять", "9"},
         {"десять", "10"}}};
    for (const auto& [name, digits] : kNumbers) {
        // The word is lowered before the comparison, so the table holds lower-case forms only.
        if (lowered(word) == name) {
            return std::string(digits);
        }
    }
    return {};
}

std::string firstName(std::string_view word) {
    std::string term;
    // The loop runs one step past the end so that the last term is checked too. "n+1" gives "n",
    // "2+x" gives "x", and "12" or "" give the empty string.
    for (size_t i = 0; i <= word.size(); ++i) {
        if (i == word.size() || isSign(word[i])) {
            if (!term.empty() &&
                !std::all_of(term.begin(), term.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                return term;
            }
            term.clear();
        } else {
            term += word[i];
        }
    }
    return {};
}

CountFix fixCount(std::string_view count) {
    // Number words are checked first, so "два" is answered with "2" before any character check
    // sees its letters.
    if (std::string digits = numberInDigits(count); !digits.empty()) {
        return {"Число пишется цифрами: ", digits};
    }
    if (std::string result = product(count); !result.empty()) {
        return {"Знака «*» в языке нет: числа можно только складывать и вычитать. Напишите сразу число: ",
                result};
    }
    // Each byte is tested on its own; with isLetterName's rule, Cyrillic bytes count as letters.
    const bool onlyTerms = std::all_of(count.begin(), count.end(), [](char c) {
        return isDigit(c) || isSign(c) || isLetterName(std::string_view(&c, 1));
    });
    const std::string name = firstName(count);
    // Also catches a name that mixes letters and digits: "x2" has only permitted characters, but
    // firstName gives "x2", which is no letter name. So "x2" gets the digits advice with "2".
    if (!onlyTerms || (!name.empty() && !isLetterName(name))) {
        const size_t point = count.find_first_of(".,");
        // "2.5" has a point at index 1 with digits on both sides, so it gets the whole-cells
        // advice with "2". "(3)" gets the general advice with "3".
        const bool fraction = point != std::string_view::npos && point > 0 && isDigit(count[point - 1]) &&
                              point + 1 < count.size() && isDigit(count[point + 1]);
        return {fraction ? "Кузябрик ходит только на целое число клеток: "
                         : "Число пишется одними цифрами, без точек, запятых, скобок и букв: ",
                firstDigits(count)};
    }
    const std::string fixed = withSignsBetweenTerms(count);
    // An empty count, or one made only of signs, squeezes to nothing; the advice then proposes
    // "1".
    if (fixed.empty()) {
        return {"Здесь нужно число: ", "1"};
    }
    // Reached only when every term is digits or a letter name, so a change here comes from the
    // signs alone: "2++3" becomes "2+3".
    if (fixed != count) {
        return {"Знак «+» или «-» ставится между двумя числами: ", fixed};
    }
    if (!name.empty()) {
        return {"Слово " + quoted(name) + " можно писать вместо числа только между строкой " +
                    quoted("для " + name + " от …") + " и её «кц». Здесь напишите число: ",
                "1"};
    }
    // An empty reason means the count shows no fault; callers test reason.empty().
    return {};
}

} // namespace kuzbrik::advice
