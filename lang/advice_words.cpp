#include "lang/advice_words.h"

#include "lang/language_words.h"
#include "lang/line_reader.h"
#include "text/case_fold.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kuzbrik::advice {

std::string quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

std::string joined(const Words& words, size_t from, std::string_view separator) {
    std::string text;
    for (size_t i = from; i < words.size(); ++i) {
        text += (i > from ? std::string(separator) : std::string()) + words[i];
    }
    return text;
}

// The line's words as the translator reads them, tabs taken for blanks.
Words wordsOf(std::string_view line) {
    bool inComment = false;
    return wordsOf(line, inComment);
}

Words wordsOf(std::string_view line, bool& inComment) {
    std::string text(line);
    std::replace(text.begin(), text.end(), '\t', ' ');
    const std::vector<std::string_view> read = lineWords(text, inComment);
    return Words(read.begin(), read.end());
}

// Small letters, and "е" for "ё", as the language's words are written.
std::string lowered(std::string_view word) {
    std::u32string text = decodeUtf8(foldCase(word));
    std::replace(text.begin(), text.end(), U'ё', U'е');
    return encodeUtf8(text);
}

// Latin letters that look like Russian ones, typed with the keyboard in the other language.
std::string russianLookalikes(std::string_view word) {
    static constexpr std::array<std::pair<char32_t, char32_t>, 12> kLookalikes{{{U'a', U'а'},
                                                                                {U'b', U'в'},
                                                                                {U'c', U'с'},
                                                                                {U'e', U'е'},
                                                                                {U'h', U'н'},
                                                                                {U'k', U'к'},
                                                                                {U'm', U'м'},
                                                                                {U'o', U'о'},
                                                                                {U'p', U'р'},
                                                                                {U't', U'т'},
                                                                                {U'x', U'х'},
                                                                                {U'y', U'у'}}};
    std::u32string text = decodeUtf8(word);
    for (char32_t& c : text) {
        for (const auto& [latin, russian] : kLookalikes) {
            c = c == latin ? russian : c;
        }
    }
    return encodeUtf8(text);
}

bool beginsLine(std::string_view word) {
    const LanguageWord* entry = findLanguageWord(word);
    return entry != nullptr && entry->role != WordRole::Part && word != "процедуры";
}

int editDistance(const std::u32string& a, const std::u32string& b) {
    std::vector<int> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) {
        row[j] = static_cast<int>(j);
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The word of the language that begins a line and is nearest to `word`: one letter off for short
// words, two for longer ones. Empty when none is that near.
std::string nearestLineStart(std::string_view word) {
    const std::u32string typed = decodeUtf8(word);
    const int allowed = typed.size() >= 5 ? 2 : 1;
    std::string best;
    int bestDistance = allowed + 1;
    for (const LanguageWord& entry : languageWords()) {
        const int distance = editDistance(typed, decodeUtf8(entry.text));
        if (beginsLine(entry.text) && distance > 0 && distance < bestDistance) {
            best = entry.text;
            bestDistance = distance;
        }
    }
    return best;
}

// Every word that is one of the language's words once written small and with "е".
Words withLanguageSpelling(const Words& words) {
    Words result = words;
    for (std::string& word : result) {
        const std::string small = lowered(word);
        if (findLanguageWord(small) != nullptr) {
            word = small;
        }
    }
    return result;
}

} // namespace kuzbrik::advice
