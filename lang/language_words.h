// The words of the language in one table: the translator recognises statements by it (and records
// each line's statement for the executor), the editor highlights by it and the advice compares a
// pupil's words with it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kuzbrik {

// What a line is by its first word.
enum class Statement : std::uint8_t { None, Move, Call, Repeat, While, For, If, Choice };

enum class WordRole {
    Statement, // begins a statement the executor runs
    Frame,     // the program's frame and block structure: "начало", "кц", "иначе", ...
    Part,      // a word inside a statement: "раз", "то", "кубик", "можно", colours, "и", ...
};

struct LanguageWord {
    std::string_view text;
    WordRole role;
    Statement statement = Statement::None; // for WordRole::Statement
    char direction = 0;                    // a move's direction 'u', 'd', 'l' or 'r'
};

std::span<const LanguageWord> languageWords();

// The entry of the word, or nullptr when it is none of the language's words. Exact match: lower case,
// "желтый" and "зеленый" with "е".
const LanguageWord* findLanguageWord(std::string_view word);

// The statement a line's first word begins (None for every other word).
Statement statementOf(std::string_view firstWord);

} // namespace kuzbrik
