/*
 * Finds a specific correction for a line the translator or a run rejected, chosen by the message's
 * text. lineAdvice picks one helper per message. Each helper splits the line into the words the
 * translator reads and tests the common mistakes in a fixed order, returning the corrected line in
 * «». An empty result means no specific advice was found. Spelling checks convert UTF-8 to code
 * points before folding case, turning "ё" into "е", swapping Latin lookalikes or measuring edit
 * distance, so that each Cyrillic letter counts as one character.
 */
#include "exec/line_advice.h"

#include "exec/messages.h"
#include "lang/diagnostics.h"
#include "lang/language_words.h"
#include "lang/normalize.h"
#include "text/case_fold.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace kuzbrik {
namespace {

using Words = std::vector<std::string>;

// Russian guillemets surround every suggested line.
std::string quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

// Words are joined from index `from` on; separator "" glues an expression back together and "_"
// makes one name. Example: {"вверх","2","+","3"} from 1 with "" gives "2+3".
std::string joined(const Words& words, size_t from = 0, std::string_view separator = " ") {
    std::string text;
    for (size_t i = from; i < words.size(); ++i) {
        text += (i > from ? std::string(separator) : std::string()) + words[i];
    }
    return text;
}

// The line's words as the translator reads them, tabs taken for blanks.
Words wordsOf(std::string_view line) {
    std::string text(line);
    std::replace(text.begin(), text.end(), '\t', ' ');
    bool inComment = false;
    const std::string clean = normalizeLine(text, inComment);
    Words words;
    // find returns npos after the last blank; min clamps it to the size, so the last word runs to
    // the end of the text. Example: "вверх 7" gives {"вверх","7"}.
    for (size_t start = 0; start < clean.size();) {
        const size_t end = std::min(clean.find(' ', start), clean.size());
        words.push_back(clean.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::u32string decode(std::string_view utf8) {
    std::u32string text;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the sequence length by the UTF-8 ranges. The mask keeps its payload
        // bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. Example: "я" is D1 8F, so (0x11
        // << 6) | 0x0F = U+044F.
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? c : c & (0x3F >> (length - 1));
        // The bound stops reading at the end of the input on a cut-short sequence; i still
        // advances by the full length, which ends the outer loop.
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        text += code;
        i += length;
    }
    return text;
}

// The inverse of decode: one to four UTF-8 bytes, chosen by the code point's range.
std::string encode(std::u32string_view text) {
    std::string utf8;
    for (char32_t c : text) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (c >> 18));
            utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// Small letters, and "е" for "ё", as the language's words are written.
std::string lowered(std::string_view word) {
    // The swap of "ё" is done on code points because the letter takes two bytes in UTF-8 and
    // cannot be replaced as a single char.
    std::u32string text = decode(foldCase(word));
    std::replace(text.begin(), text.end(), U'ё', U'е');
    return encode(text);
}

// Latin letters that look like Russian ones, typed with the keyboard in the other language.
std::string russianLookalikes(std::string_view word) {
    // Only small Latin letters are listed, so callers pass a word that has already been lowered.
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
    std::u32string text = decode(word);
    for (char32_t& c : text) {
        for (const auto& [latin, russian] : kLookalikes) {
            // Every pair is tried, but no Cyrillic result is also a Latin key, so a letter changed
            // once stays changed.
            c = c == latin ? russian : c;
        }
    }
    return encode(text);
}

// A word whose role is Part only continues a line. "процедуры" is excluded by name as well.
bool beginsLine(std::string_view word) {
    const LanguageWord* entry = findLanguageWord(word);
    return entry != nullptr && entry->role != WordRole::Part && word != "процедуры";
}

// Levenshtein distance with one rolling row: row[j] is the distance between the first i letters of
// `a` and the first j of `b`, and `diagonal` keeps the previous row's j-1. Example: "вврх" and
// "вверх" give 1.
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
    const std::u32string typed = decode(word);
    // Words of five letters or more may be two edits off. "повтрить" (8 letters) is allowed 2 and
    // "вних" (4) only 1. bestDistance starts one past the limit, so only a word within it can win.
    const int allowed = typed.size() >= 5 ? 2 : 1;
    std::string best;
    int bestDistance = allowed + 1;
    for (const LanguageWord& entry : languageWords()) {
        const int distance = editDistance(typed, decode(entry.text));
        // distance > 0 skips an exact match. The strict < keeps the first word in table order
        // among equally near ones.
        if (beginsLine(entry.text) && distance > 0 && distance < bestDistance) {
            best = entry.text;
            bestDistance = distance;
        }
    }
    return best;
}

// Every word that is one of the language's words once written small and with "е".
Words withLanguageSpelling(const Words& words) {
    // Only words that become language words once lowered are replaced, so names keep their case.
    // Example: "Вверх 7" becomes "вверх 7".
    Words result = words;
    for (std::string& word : result) {
        const std::string small = lowered(word);
        if (findLanguageWord(small) != nullptr) {
            word = small;
        }
    }
    return result;
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

bool hasSign(std::string_view word) {
    return std::any_of(word.begin(), word.end(), isSign);
}

// Number words from one to ten, including feminine forms, compared after lowering, so "Пять" gives
// "5".
std::string numberInDigits(std::string_view word) {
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
        if (lowered(word) == name) {
            return std::string(digits);
        }
    }
    return {};
}

// The first term of an expression word that is neither a number nor empty: a name.
std::string firstName(std::string_view word) {
    // The loop runs one past the end so that i == size ends the last term. Example: "2+k-1" yields
    // terms "2", "k", "1" and returns "k"; "2+3" returns empty.
    std::string term;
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

// Signs doubled or standing at the end removed: "2++3" -> "2+3", "2+" -> "2".
std::string withSignsBetweenTerms(std::string_view word) {
    // A sign right after a sign is dropped, keeping the first: "2+-3" becomes "2+3". Trailing
    // signs are removed afterwards.
    std::string result;
    for (char c : word) {
        if (isSign(c) && !result.empty() && isSign(result.back())) {
            continue;
        }
        result += c;
    }
    while (!result.empty() && isSign(result.back())) {
        result.pop_back();
    }
    return result;
}

std::string tabAdvice(std::string_view line) {
    const Words words = wordsOf(line);
    // A tab before the first non-blank means indentation; when the line has no non-blank, npos
    // takes the whole line. Four blanks are offered whatever the typed depth was.
    const size_t firstWord = line.find_first_not_of(" \t");
    if (line.substr(0, firstWord).find('\t') != std::string_view::npos) {
        return "Строка начинается с табуляции (клавиша Tab), а её Кузябрик не понимает. Сделайте отступ "
               "пробелами: " +
               quoted("    " + joined(words)) + ".";
    }
    return "Между словами стоит табуляция (клавиша Tab). Слова разделяются только пробелами: " +
           quoted(joined(words)) + ".";
}

// Checks run in order: a language word that cannot begin a line gets no advice, then capitals or
// "ё", then Latin lookalikes, then a near spelling.
std::string unknownCommandAdvice(std::string_view line) {
    Words words = wordsOf(line);
    if (words.empty()) {
        return {};
    }
    const std::string first = words.front();
    const std::string small = lowered(first);
    if (findLanguageWord(first) != nullptr) {
        return {}; // a word of the language, only not one that begins a line
    }
    // small != first shows that lowering or the "ё" swap changed the word, and beginsLine confirms
    // the result is a command.
    if (small != first && beginsLine(small)) {
        const std::string fixed = joined(withLanguageSpelling(words));
        // If folding case changes the word, capitals were the cause; otherwise only "ё" was
        // changed. "Вверх 7" gets the capitals message.
        return foldCase(first) != first ? "Команды пишутся маленькими буквами: " + quoted(fixed) + "."
                                        : "В словах языка пишется «е», а не «ё»: " + quoted(fixed) + ".";
    }
    // Tested on the lowered word: "Bbepx" lowers to "bbepx", and mapping b→в, e→е, p→р, x→х gives
    // "вверх".
    if (const std::string russian = russianLookalikes(small); russian != small && beginsLine(russian)) {
        words.front() = russian;
        return "В слове " + quoted(first) +
               " есть латинские буквы. Переключите клавиатуру на русский язык и наберите его заново: " +
               quoted(joined(words)) + ".";
    }
    // Only the first word is replaced; the rest of the line stays as typed.
    if (const std::string nearest = nearestLineStart(small); !nearest.empty()) {
        words.front() = nearest;
        return "Такого слова в языке нет. Может быть, вы хотели написать " + quoted(joined(words)) + "?";
    }
    return {};
}

// Called only when words[0] is a direction, so the vector is never empty.
std::string moveAdvice(const Words& words) {
    const std::string& direction = words[0];
    if (words.size() == 1) {
        return "После " + quoted(direction) +
               " напишите, на сколько клеток идти: " + quoted(direction + " 1") + ".";
    }
    // With more than two words, a sign in any of them means an expression was split by blanks:
    // "вверх 2 + 3" becomes «вверх 2+3».
    if (words.size() > 2) {
        if (std::any_of(words.begin() + 1, words.end(), [](const std::string& w) { return hasSign(w); })) {
            return "Выражение пишется без пробелов: " + quoted(direction + " " + joined(words, 1, "")) + ".";
        }
        return "В команде движения два слова: куда идти и на сколько клеток, например " +
               quoted(direction + " " + words[1]) + ".";
    }
    const std::string& count = words[1];
    // "вверх пять" becomes «вверх 5».
    if (const std::string digits = numberInDigits(count); !digits.empty()) {
        return "Число пишется цифрами: " + quoted(direction + " " + digits) + ".";
    }
    // "вверх 2++3" becomes «вверх 2+3». When the count is only signs, the result is empty and
    // nothing is suggested here.
    if (const std::string fixed = withSignsBetweenTerms(count); fixed != count && !fixed.empty()) {
        return "Знак «+» или «-» ставится между двумя числами: " + quoted(direction + " " + fixed) + ".";
    }
    // A count made only of digits and correct signs has no name, so it falls through to empty
    // advice.
    if (const std::string name = firstName(count); !name.empty()) {
        return "Слово " + quoted(name) + " можно писать вместо числа только внутри цикла " +
               quoted("для " + name + " от 1 до 3 шаг 1 делать") +
               ". Здесь напишите число: " + quoted(direction + " 1") + ".";
    }
    return {};
}

std::string repeatAdvice(const Words& words) {
    if (words.size() == 1) {
        return "После «повторить» напишите, сколько раз: «повторить 3 раз».";
    }
    const std::string& count = words[1];
    // Checked before number words, so "повторить раз 3" becomes «повторить 3 раз».
    if ((count == "раз" || count == "раза") && words.size() == 3) {
        return "Сначала число, потом «раз»: " + quoted("повторить " + words[2] + " раз") + ".";
    }
    if (const std::string digits = numberInDigits(count); !digits.empty()) {
        return "Число пишется цифрами: " + quoted("повторить " + digits + " раз") + ".";
    }
    if (words.size() == 2) {
        return "После числа напишите слово «раз»: " + quoted("повторить " + count + " раз") + ".";
    }
    // "раза" is accepted as an ending, like "раз".
    if (words.size() == 3 && words[2] != "раз" && words[2] != "раза") {
        return "Строка кончается словом «раз» или «раза»: " + quoted("повторить " + count + " раз") + ".";
    }
    if (words.size() > 3) {
        return "В этой строке три слова: " + quoted("повторить " + count + " раз") + ".";
    }
    return {};
}

bool isColour(std::string_view word) {
    return word == "желтый" || word == "зеленый" || word == "синий" || word == "красный";
}

bool isDirection(std::string_view word) {
    return word == "вверх" || word == "вниз" || word == "влево" || word == "вправо";
}

// The number of words of the simple condition at `at`, or 0 when none stands there.
size_t conditionLength(const Words& words, size_t at) {
    // Past the end, word(i) gives an empty view, so the look-ahead never indexes outside `words`.
    auto word = [&](size_t i) { return i < words.size() ? std::string_view(words[i]) : std::string_view(); };
    if (isDirection(word(at)) && (word(at + 1) == "можно" || word(at + 1) == "нельзя")) {
        return 2;
    }
    if (word(at) == "кубик" && isColour(word(at + 1))) {
        return 2;
    }
    // The three-word form is "кубик не <colour>".
    return word(at) == "кубик" && word(at + 1) == "не" && isColour(word(at + 2)) ? 3 : 0;
}

// One condition, or two joined by "и" or "или", and nothing more.
bool isCondition(const Words& words) {
    const size_t first = conditionLength(words, 0);
    // A length equal to the word count means the whole text is one condition; zero means none
    // begins it.
    if (first == 0 || first == words.size()) {
        return first != 0;
    }
    if (words[first] != "и" && words[first] != "или") {
        return false;
    }
    const size_t second = conditionLength(words, first + 1);
    // Example: "вверх можно и кубик красный" has first 2, words[2] "и", second 2, and 2+1+2 = 5
    // words in all, so it is a condition.
    return second != 0 && first + 1 + second == words.size();
}

// Reports the first recognisable fault: a direction without "можно"/"нельзя", or "кубик" without
// "не" or a colour. Then it checks for more than one joining word, and otherwise gives the general
// form.
std::string conditionMistake(const std::string& keyword, const Words& condition, const std::string& ending) {
    for (size_t i = 0; i < condition.size(); ++i) {
        const bool last = i + 1 == condition.size();
        if (isDirection(condition[i]) &&
            (last || (condition[i + 1] != "можно" && condition[i + 1] != "нельзя"))) {
            return "После направления напишите «можно» или «нельзя»: " +
                   quoted(keyword + " " + condition[i] + " можно " + ending) + ".";
        }
        if (condition[i] == "кубик" && (last || (condition[i + 1] != "не" && !isColour(condition[i + 1])))) {
            return "Цвета кубиков: желтый, зеленый, синий, красный. Например: " +
                   quoted(keyword + " кубик красный " + ending) + ".";
        }
    }
    if (std::count_if(condition.begin(), condition.end(),
                      [](const std::string& w) { return w == "и" || w == "или"; }) > 1) {
        return "Соединить можно только два условия, одним словом «и» или «или»: " +
               quoted(keyword + " вверх можно и кубик красный " + ending) + ".";
    }
    return "Условие пишется так: " + quoted(keyword + " вверх можно " + ending) + " или " +
           quoted(keyword + " кубик не синий " + ending) + ". Два условия соединяют «и» или «или».";
}

std::string conditionAdvice(const Words& words) {
    const std::string& keyword = words[0];
    // "пока" lines end with "повторять", "если" lines with "то".
    const std::string ending = keyword == "если" ? "то" : "повторять";
    Words condition(words.begin() + 1, words.end());
    // "делать" is also recognised as an ending, so "пока вверх можно делать" is answered with
    // "повторять".
    const bool ended = !condition.empty() && (condition.back() == "то" || condition.back() == "повторять" ||
                                              condition.back() == "делать");
    if (ended) {
        condition.pop_back();
    }
    if (!isCondition(condition)) {
        return conditionMistake(keyword, condition, ending);
    }
    const std::string fixed = quoted(keyword + " " + joined(condition) + " " + ending);
    // When the condition is well formed and an ending word is present, that word is taken to be
    // the wrong one; with no ending word, it is missing.
    return ended ? "Строка с " + quoted(keyword) + " кончается словом " + quoted(ending) + ": " + fixed + "."
                 : "В конце строки нужно слово " + quoted(ending) + ": " + fixed + ".";
}

std::string forAdvice(const Words& words) {
    // The full form has nine words: для NAME от A до B шаг C делать, with "от" at 2, "до" at 4,
    // "шаг" at 6 and "делать" at 8.
    const bool headOk = words.size() >= 7 && words[2] == "от" && words[4] == "до";
    // "для i от 1 до 5 делать" (seven words) becomes «для i от 1 до 5 шаг 1 делать».
    if (headOk && words.size() == 7 && words[6] == "делать") {
        return "Слово «шаг» нужно всегда, даже когда шаг равен 1: " +
               quoted(joined(Words(words.begin(), words.begin() + 6)) + " шаг 1 делать") + ".";
    }
    if (headOk && words.size() == 8 && words[6] == "шаг") {
        return "В конце строки нужно слово «делать»: " + quoted(joined(words) + " делать") + ".";
    }
    if (words.size() == 9) {
        // Only with exactly nine words: a name in the start, end or step position (3, 5, 7) is
        // reported.
        for (size_t i : {3, 5, 7}) {
            if (!firstName(words[i]).empty()) {
                return "Слово " + quoted(firstName(words[i])) +
                       " можно писать вместо числа только ниже, внутри цикла, где оно уже знает своё "
                       "значение. "
                       "Здесь напишите число: «для i от 1 до 5 шаг 1 делать».";
            }
        }
    }
    return "Цикл «для» пишется так: «для i от 1 до 5 шаг 1 делать», ниже команды и в конце «кц».";
}

std::string whenAdvice(const Words& words) {
    // A lone ":" as the last word means a blank before the colon: "когда кубик красный :" becomes
    // «когда кубик красный:».
    if (words.size() > 1 && words.back() == ":") {
        return "Двоеточие ставится сразу после слова, без пробела: " +
               quoted(joined(Words(words.begin(), words.end() - 1)) + ":") + ".";
    }
    if (!words.back().ends_with(":")) {
        return "В конце строки «когда» нужно двоеточие: " + quoted(joined(words) + ":") + ".";
    }
    // Both colon checks passed, so the remaining causes are the kind of condition or an "и"/"или".
    return "В «выбор цвета» пишут условия о кубиках («когда кубик красный:»), а в «выбор направления» — о "
           "направлениях («когда вверх можно:»). В строке «когда» одно условие, без «и» и «или».";
}

std::string aloneAdvice(const Words& words) {
    const std::string& word = words[0];
    // The caller guarantees a second word. "конец процедур" is within two edits, so it gets the
    // procedure ending.
    if (word == "конец" && editDistance(decode(words[1]), decode("процедуры")) <= 2) {
        return "Процедура закрывается строкой «конец процедуры».";
    }
    return "Слово " + quoted(word) + " стоит в строке одно. Сотрите остальное: " + quoted(word) + ".";
}

std::string badFormatAdvice(std::string_view line) {
    const Words typed = wordsOf(line);
    if (typed.empty()) {
        return {};
    }
    const Words words = withLanguageSpelling(typed);
    // Spelling is reported before anything else because the later checks compare exact small
    // words.
    if (words != typed) {
        return "Слова языка пишутся маленькими буквами и через «е»: " + quoted(joined(words)) + ".";
    }
    const std::string& first = words[0];
    if (isDirection(first)) {
        return moveAdvice(words);
    }
    if (first == "повторить") {
        return repeatAdvice(words);
    }
    if (first == "если" || first == "пока") {
        return conditionAdvice(words);
    }
    if (first == "для") {
        return forAdvice(words);
    }
    if (first == "выбор") {
        return "После «выбор» пишут «цвета» или «направления»: «выбор цвета», «выбор направления».";
    }
    if (first == "когда") {
        return whenAdvice(words);
    }
    // These words must stand alone on their line.
    if ((first == "кц" || first == "все" || first == "начало" || first == "конец") && words.size() > 1) {
        return aloneAdvice(words);
    }
    return {};
}

std::string variableNameAdvice(const Words& words) {
    if (words.size() < 2) {
        return {};
    }
    std::string name = words[1];
    // Digits and signs are removed: "i2" becomes "i". "12" leaves nothing, so "i" is offered.
    std::erase_if(name, [](char c) { return isSign(c) || (c >= '0' && c <= '9'); });
    Words fixed = words;
    fixed[1] = name.empty() ? "i" : name;
    return "В имени переменной цикла не бывает цифр и знаков «+» и «-»: " + quoted(joined(fixed)) + ".";
}

std::string procedureAdvice(std::string_view message, const Words& words) {
    using namespace diagnostics;
    if (message == kProcedureNameOneWord && words.size() > 2) {
        return "Имя процедуры — одно слово. Соедините слова чертой: " +
               quoted("процедура " + joined(words, 1, "_")) + ".";
    }
    if (message == kDuplicateProcedure && words.size() == 2) {
        return "Процедура " + quoted(words[1]) +
               " уже есть выше. Дайте этой другое имя: " + quoted("процедура " + words[1] + "2") + ".";
    }
    // Past this point, only a "нет такой процедуры" message on an "исполнить" line gets advice.
    if (message != kNoSuchProcedure || words.empty() || words[0] != "исполнить") {
        return {};
    }
    if (words.size() == 1) {
        return "После «исполнить» напишите имя процедуры: «исполнить шаг».";
    }
    if (words.size() > 2) {
        return "Имя процедуры — одно слово: " + quoted("исполнить " + joined(words, 1, "_")) + ".";
    }
    return "Процедуры " + quoted(words[1]) + " нет выше этой строки. Опишите её выше (" +
           quoted("процедура " + words[1]) +
           " … «конец процедуры») и проверьте имя: большие и маленькие "
           "буквы различаются.";
}

std::string choiceWithoutWhenAdvice(std::string_view line) {
    // Only the leading blanks are examined; a tab among them is handled by tabAdvice.
    const std::string_view start = line.substr(0, line.find_first_not_of(" \t"));
    if (start.find('\t') != std::string_view::npos) {
        return tabAdvice(line);
    }
    if (withoutLeadingBlanks(line).starts_with("{")) {
        return "Сразу после «выбор» идёт строка «когда», даже пояснение в скобках «{…}» перенесите ниже.";
    }
    return {};
}

// "1 клетку", "3 клетки", "9 клеток".
std::string cells(const std::string& count) {
    // The Russian noun form follows the last digit: "1" gives клетку, "3" клетки, "12" клеток
    // (teen) and "21" клетку. An empty count counts as 0, giving клеток.
    const int last = count.empty() ? 0 : count.back() - '0';
    const bool teen = count.size() > 1 && count[count.size() - 2] == '1';
    const char* word = teen || last == 0 || last > 4 ? "клеток" : last == 1 ? "клетку" : "клетки";
    return count + " " + word;
}

std::string blockedMoveAdvice(std::string_view message) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kDirections{
        {{kBlockedUpPrefix, "вверх"},
         {kBlockedDownPrefix, "вниз"},
         {kBlockedLeftPrefix, "влево"},
         {kBlockedRightPrefix, "вправо"}}};
    for (const auto& [prefix, direction] : kDirections) {
        if (!message.starts_with(prefix)) {
            continue;
        }
        // The count is the message text after the direction's prefix, with its quote marks
        // removed.
        std::string count(message.substr(prefix.size()));
        std::erase(count, '"');
        const std::string way(direction);
        return "Кузябрик не смог пройти " + way + " на " + cells(count) +
               ": впереди стена, край поля или кубик, который некуда толкнуть. Он прошёл, сколько смог. "
               "Поставьте число меньше или проверяйте путь: " +
               quoted("пока " + way + " можно повторять") + ".";
    }
    return {};
}

} // namespace

// Messages are matched by their text. A blocked move is recognised by its prefix before anything
// else, and a tab anywhere on the line takes priority for an unknown command or a bad format.
std::string lineAdvice(std::string_view message, std::string_view line) {
    using namespace diagnostics;
    if (message.starts_with("Не могу выполнить команду")) {
        return blockedMoveAdvice(message);
    }
    const bool tabbed = line.find('\t') != std::string_view::npos;
    if (message == kUnknownCommand) {
        return tabbed ? tabAdvice(line) : unknownCommandAdvice(line);
    }
    if (message == kBadFormat) {
        return tabbed ? tabAdvice(line) : badFormatAdvice(line);
    }
    if (message == kChoiceWithoutWhen) {
        return choiceWithoutWhenAdvice(line);
    }
    if (message == kBadVariableName) {
        return variableNameAdvice(wordsOf(line));
    }
    // Every other message goes to procedureAdvice, which returns empty for messages it does not
    // handle.
    return procedureAdvice(message, wordsOf(line));
}

} // namespace kuzbrik
