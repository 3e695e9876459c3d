#include "lang/walk_lines.h"

#include "lang/language_words.h"

namespace kuzbrik {
namespace {

// The move statement's word for the direction, as the word table has it; empty for no direction.
std::string_view moveWord(char direction) {
    for (const LanguageWord& word : languageWords()) {
        if (word.statement == Statement::Move && word.direction == direction) {
            return word.text;
        }
    }
    return {};
}

} // namespace

std::vector<std::string> walkLines(std::string_view moves) {
    std::vector<std::string> lines;
    char last = 0;
    int count = 0;
    auto flush = [&] {
        if (count > 0) {
            lines.push_back(std::string(moveWord(last)) + ' ' + std::to_string(count));
        }
    };
    for (const char move : moves) {
        if (moveWord(move).empty()) {
            continue;
        }
        if (move != last) {
            flush();
            last = move;
            count = 0;
        }
        ++count;
    }
    flush();
    return lines;
}

} // namespace kuzbrik
