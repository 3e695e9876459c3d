/*
 * Holds every word of the language in one constant table and answers lookups on it. languageWords
 * exposes the table as a span without copying it. findLanguageWord searches it linearly by exact
 * text and returns a pointer into the table, which stays valid for the whole run. statementOf
 * builds on findLanguageWord, and every word that is not a Statement entry maps to
 * Statement::None.
 */
#include "lang/language_words.h"

#include <array>

namespace kuzbrik {
namespace {

// Only the four move entries carry a direction, and only Statement entries carry a statement;
// Frame and Part entries keep None and 0. Lookup returns the first match, so a duplicated text
// would make its later entry unreachable.
constexpr std::array kWords{
    LanguageWord{"вверх", WordRole::Statement, Statement::Move, 'u'},
    LanguageWord{"вниз", WordRole::Statement, Statement::Move, 'd'},
    LanguageWord{"влево", WordRole::Statement, Statement::Move, 'l'},
    LanguageWord{"вправо", WordRole::Statement, Statement::Move, 'r'},
    LanguageWord{"исполнить", WordRole::Statement, Statement::Call},
    LanguageWord{"повторить", WordRole::Statement, Statement::Repeat},
    LanguageWord{"пока", WordRole::Statement, Statement::While},
    LanguageWord{"для", WordRole::Statement, Statement::For},
    LanguageWord{"если", WordRole::Statement, Statement::If},
    LanguageWord{"выбор", WordRole::Statement, Statement::Choice},
    LanguageWord{"программа", WordRole::Frame},
    LanguageWord{"начало", WordRole::Frame},
    LanguageWord{"конец", WordRole::Frame},
    LanguageWord{"процедура", WordRole::Frame},
    LanguageWord{"процедуры", WordRole::Frame},
    LanguageWord{"иначе", WordRole::Frame},
    LanguageWord{"когда", WordRole::Frame},
    LanguageWord{"кц", WordRole::Frame},
    LanguageWord{"все", WordRole::Frame},
    LanguageWord{"раз", WordRole::Part},
    LanguageWord{"раза", WordRole::Part},
    LanguageWord{"повторять", WordRole::Part},
    LanguageWord{"то", WordRole::Part},
    LanguageWord{"от", WordRole::Part},
    LanguageWord{"до", WordRole::Part},
    LanguageWord{"шаг", WordRole::Part},
    LanguageWord{"делать", WordRole::Part},
    LanguageWord{"цвета", WordRole::Part},
    LanguageWord{"направления", WordRole::Part},
    LanguageWord{"можно", WordRole::Part},
    LanguageWord{"нельзя", WordRole::Part},
    LanguageWord{"кубик", WordRole::Part},
    LanguageWord{"не", WordRole::Part},
    LanguageWord{"желтый", WordRole::Part},
    LanguageWord{"зеленый", WordRole::Part},
    LanguageWord{"синий", WordRole::Part},
    LanguageWord{"красный", WordRole::Part},
    LanguageWord{"и", WordRole::Part},
    LanguageWord{"или", WordRole::Part},
};

} // namespace

std::span<const LanguageWord> languageWords() {
    return kWords;
}

const LanguageWord* findLanguageWord(std::string_view word) {
    for (const LanguageWord& entry : kWords) {
        // Exact byte comparison: "Вверх" or a spelling with "ё" is not found.
        if (entry.text == word) {
            return &entry;
        }
    }
    return nullptr;
}

Statement statementOf(std::string_view firstWord) {
    const LanguageWord* entry = findLanguageWord(firstWord);
    // A Frame word such as "процедура" is a language word but still gives None; "вверх" gives
    // Move.
    return entry != nullptr ? entry->statement : Statement::None;
}

} // namespace kuzbrik
