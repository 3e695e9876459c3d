/*
 * Spoils a correct program line for tests in a way chosen by its first word and by draws from one
 * seeded generator. spoil sorts the line by its first word and hands keyword and count lines to
 * spoilWord or spoilCount. Every draw goes through below and pick, so one seed over the same lines
 * gives the same spoiled lines.
 */
#include "faulty_line.h"

namespace kuzbrik::testing {

// Runs of blanks count as one separator and leading or trailing blanks give no empty words, so "
// a  b " gives "a" and "b"; an empty or all-blank line gives no words.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    size_t start = line.find_first_not_of(' ');
    while (start != std::string::npos) {
        const size_t end = line.find(' ', start);
        // With no blank after the word, npos as the length takes the rest of the line.
        words.push_back(line.substr(start, end == std::string::npos ? end : end - start));
        start = end == std::string::npos ? end : line.find_first_not_of(' ', end);
    }
    return words;
}

namespace {

// The first letter written capital, a Russian one in UTF-8 (а..п and р..я).
std::string capitalFirst(std::string word) {
    const auto second = static_cast<unsigned char>(word.size() > 1 ? word[1] : 0);
    if (word[0] == '\xD0' && second >= 0xB0) {
        word[1] = static_cast<char>(second - 0x20);
    } else if (word[0] == '\xD1' && second < 0x90) {
        word[0] = '\xD0';
        word[1] = static_cast<char>(second + 0x20);
    }
    return word;
}

} // namespace

// The count of a move or a repeat spoiled the ways pupils spoil it.
std::string FaultyLine::spoilCount(const std::string& keyword, const std::string& rest) {
    static const std::vector<std::string> counts = {"2*3",  "1.5", "(2)", "3,",    "2a",   "два", "i", "x+1",
                                                    "2++3", "2+",  "2 3", "2 + 3", "пять", "3;",  "-", "1,5"};
    // Case 0 puts in a count that is no whole number; case 1 glues a count of 1 to 5 to the
    // keyword.
    switch (below(3)) {
    case 0:
        return keyword + " " + pick(counts) + rest;
    case 1:
        return keyword + std::to_string(1 + below(5)) + rest; // no blank
    default:
        // spoil passes rest empty or as a blank and one word, so no blank turns up past index 1
        // and only the keyword is left, with the count and last word dropped.
        return keyword + rest.substr(0, rest.find(' ', 1) == std::string::npos ? 0 : rest.find(' ', 1));
    }
}

// The first word spoiled: capital letter, a Latin "о", a letter left out.
std::string FaultyLine::spoilWord(const std::string& line) {
    std::vector<std::string> words = splitWords(line);
    std::string& first = words.front();
    switch (below(3)) {
    case 0:
        first = capitalFirst(first);
        break;
    case 1: {
        const size_t o = first.find("о");
        if (o != std::string::npos) {
            first.replace(o, 2, "o");
        }
        break;
    }
    default:
        if (first.size() > 6) {
            // For a word of two-byte letters, at is an even offset that never reaches the first or
            // last letter: a 10-byte word such as "вверх" draws below(3), so at is 2, 4 or 6.
            const size_t at = 2 * static_cast<size_t>(1 + below(static_cast<int>(first.size() / 2) - 2));
            first.erase(at, 2);
        }
    }
    std::string result;
    for (const std::string& word : words) {
        result += (result.empty() ? "" : " ") + word;
    }
    return result;
}

std::string FaultyLine::spoil(const std::string& line, const std::vector<std::string>& procedures) {
    const std::vector<std::string> words = splitWords(line);
    if (words.empty()) {
        return line;
    }
    const std::string& first = words.front();
    const bool move = first == "вверх" || first == "вниз" || first == "влево" || first == "вправо";
    // below(4) is drawn first, so every non-empty line uses one draw here, keyword line or not;
    // about one keyword line in four gets a misspelled first word instead.
    if (below(4) == 0 && (move || first == "повторить" || first == "если" || first == "пока")) {
        return spoilWord(line);
    }
    if (move) {
        return spoilCount(first, "");
    }
    if (first == "повторить") {
        return spoilCount(first, " " + words.back());
    }
    if (first == "если" || first == "пока") {
        // Drops the last word; a line with no blank has rfind give npos and stays whole.
        std::string cut = line.substr(0, line.rfind(' '));
        // Half the time the cut line is closed with the other construct's word.
        return below(2) == 0 ? cut : cut + (first == "если" ? " повторять" : " то");
    }
    if (first == "когда") { // a condition of the other kind of choice
        return below(2) == 0 ? "когда вверх можно:" : "когда кубик красный:";
    }
    if (first == "исполнить" && !procedures.empty()) {
        static const std::vector<std::string> before = {"два", "большой", "мой"};
        return below(2) == 0 ? "исполнить " + pick(before) + " " + words[1]
                             : "исполнить " + capitalFirst(words[1]);
    }
    return line;
}

} // namespace kuzbrik::testing
