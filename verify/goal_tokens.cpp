/*
 * Splits one line of a goal file into tokens, each holding the bytes as written and their
 * keywordForm key. The line is cut at its first '#', then scanned byte by byte: a separator ends
 * the current word, a dash ends it and adds a "-" token of its own, and any other byte joins the
 * word.
 */
#include "verify/goal_tokens.h"

#include "verify/goal_words.h"

#include <array>

namespace kuzbrik {
namespace {

constexpr std::string_view kSeparators = " \t:,;.";
constexpr std::array<std::string_view, 3> kDashes{"-", "–", "—"};

// The length of the dash at the start of the text, 0 when there is none.
std::size_t dashAt(std::string_view text) {
    for (const std::string_view dash : kDashes) {
        if (text.substr(0, dash.size()) == dash) {
            return dash.size();
        }
    }
    return 0;
}

void addToken(std::vector<GoalToken>& tokens, std::string& word) {
    if (!word.empty()) {
        tokens.push_back({word, keywordForm(word)});
        word.clear();
    }
}

} // namespace

std::vector<GoalToken> goalTokens(std::string_view line) {
    // With no '#', find gives npos and the whole line is kept.
    line = line.substr(0, line.find('#'));
    std::vector<GoalToken> tokens;
    std::string word;
    for (std::size_t i = 0; i < line.size();) {
        if (kSeparators.find(line[i]) != std::string_view::npos) {
            addToken(tokens, word);
            ++i;
        } else if (const std::size_t dash = dashAt(line.substr(i)); dash != 0) {
            addToken(tokens, word);
            tokens.push_back({"-", "-"});
            i += dash;
        } else {
            word += line[i++];
        }
    }
    // The last word has no separator after it, so it is flushed here.
    addToken(tokens, word);
    return tokens;
}

} // namespace kuzbrik
