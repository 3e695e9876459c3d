/*
 * Builds the advice text shown under a line the translator rejected. Each public entry takes the
 * raw line. Tabs are handled first, because the translator does not take them. The line is then
 * split by wordsOf, and work is dispatched by its first word to a helper for that statement's
 * form. The helpers quote a corrected line, which completed fills out with whatever the form
 * needs: a count, "раз", or the closing word of a condition. An empty string means no advice
 * applies.
 */
#include "lang/line_advice.h"

#include "lang/advice_words.h"
#include "lang/count_advice.h"

#include "lang/conditions.h"
#include "lang/language_words.h"
#include "lang/messages.h"
#include "lang/normalize.h"
#include "lang/words.h"
#include "text/case_fold.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace kuzbrik {
namespace {

using namespace advice;

// Tells a tab before the first word apart from one between words. The first case proposes an
// indent of four spaces. For a line of blanks only, find_first_not_of gives npos and the whole
// line is searched.
std::string tabAdvice(std::string_view line) {
    const Words words = wordsOf(line);
    const size_t firstWord = line.find_first_not_of(" \t");
    if (line.substr(0, firstWord).find('\t') != std::string_view::npos) {
        return "Строка начинается с табуляции (клавиша Tab), а её Кузябрик не понимает. Сделайте отступ "
               "пробелами: " +
               quoted("    " + joined(words)) + ".";
    }
    return "Между словами стоит табуляция (клавиша Tab). Слова разделяются только пробелами: " +
           quoted(joined(words)) + ".";
}

// Declared ahead because the unknown-command advice quotes completed lines before the forms are
// defined.
Words completed(Words words); // below, with the forms of the statements

// "вправо2" -> "вправо", "2": a word of the language with a number glued to it.
Words unglued(const Words& words) {
    // Requires at least one word. A word that begins with a digit or sign (digit == 0) is no glued
    // word, and the prefix must begin a line once lowered. "Вправо+1" gives "вправо", "+1". An
    // empty result means no split.
    const std::string& first = words.front();
    const size_t digit = first.find_first_of("0123456789+-");
    if (digit == 0 || digit == std::string::npos || !beginsLine(lowered(first.substr(0, digit)))) {
        return {};
    }
    Words result{lowered(first.substr(0, digit)), first.substr(digit)};
    result.insert(result.end(), words.begin() + 1, words.end());
    return result;
}

std::string unknownCommandAdvice(std::string_view line) {
    Words words = wordsOf(line);
    if (words.empty()) {
        return {};
    }
    // Copied because words.front() is overwritten by the branches below.
    const std::string first = words.front();
    const std::string small = lowered(first);
    if (findLanguageWord(first) != nullptr) {
        return {}; // a word of the language, only not one that begins a line
    }
    if (const Words apart = unglued(words); !apart.empty()) {
        return "Между словом и числом нужен пробел: " + quoted(joined(completed(apart))) + ".";
    }
    // The lowered word differs from the typed one yet begins a line. If foldCase alone leaves the
    // word unchanged, the difference is not one of case, so the "ё" message is chosen.
    if (small != first && beginsLine(small)) {
        const std::string fixed = joined(completed(withLanguageSpelling(words)));
        return foldCase(first) != first ? "Команды пишутся маленькими буквами: " + quoted(fixed) + "."
                                        : "В словах языка пишется «е», а не «ё»: " + quoted(fixed) + ".";
    }
    // Only used when replacing Latin lookalike letters both changes the word and yields a word
    // that begins a line.
    if (const std::string russian = russianLookalikes(small); russian != small && beginsLine(russian)) {
        words.front() = russian;
        return "В слове " + quoted(first) +
               " есть латинские буквы. Переключите клавиатуру на русский язык и наберите его заново: " +
               quoted(joined(completed(withLanguageSpelling(words)))) + ".";
    }
    // Last resort: the nearest word that begins a line, or no advice when there is none.
    if (const std::string nearest = nearestLineStart(small); !nearest.empty()) {
        words.front() = nearest;
        return "Такого слова в языке нет. Может быть, вы хотели написать " +
               quoted(joined(completed(withLanguageSpelling(words)))) + "?";
    }
    return {};
}

// A line that begins the block of a program and cannot be moved into it: a closing word or a branch
// above "начало" or below "конец" belongs to nothing, and deleting it is the fix.
std::string outsideProgramAdvice(std::string_view line) {
    // Only the four words that close or continue a block get advice; any other line outside the
    // program gets none here.
    const Words words = wordsOf(line);
    if (words.empty()) {
        return {};
    }
    const std::string& first = words.front();
    if (first == "кц" || first == "все" || first == "иначе" || first == "когда") {
        return "Лишнее " + quoted(first) +
               ": вне программы ему нечего закрывать или продолжать. Сотрите эту "
               "строку.";
    }
    return {};
}

// The caller ensures a first word. Three or more words with a sign are joined without spaces:
// "вправо 2 + 3" gives "2+3", which fixCount accepts, so "вправо 2+3" is proposed. Extra words
// without a sign keep only the second word.
std::string moveAdvice(const Words& words) {
    const std::string& direction = words[0];
    if (words.size() == 1) {
        return "После " + quoted(direction) +
               " напишите, на сколько клеток идти: " + quoted(direction + " 1") + ".";
    }
    if (words.size() > 2) {
        if (std::any_of(words.begin() + 1, words.end(), [](const std::string& w) { return hasSign(w); })) {
            const std::string together = joined(words, 1, "");
            const CountFix fix = fixCount(together);
            return "Выражение пишется без пробелов: " +
                   quoted(direction + " " + (fix.reason.empty() ? together : fix.count)) + ".";
        }
        const CountFix fix = fixCount(words[1]);
        return "В команде движения два слова: куда идти и на сколько клеток, например " +
               quoted(direction + " " + (fix.reason.empty() ? words[1] : fix.count)) + ".";
    }
    if (const CountFix fix = fixCount(words[1]); !fix.reason.empty()) {
        return fix.reason + quoted(direction + " " + fix.count) + ".";
    }
    return {};
}

std::string repeatAdvice(const Words& words) {
    if (words.size() == 1) {
        return "После «повторить» напишите, сколько раз: «повторить 3 раз».";
    }
    const std::string& count = words[1];
    // Checked before fixCount. fixCount would take "раз" for a name and give the message about a
    // name in place of a number, so "повторить раз 3" is instead told to swap the words.
    if ((count == "раз" || count == "раза") && words.size() == 3) {
        return "Сначала число, потом «раз»: " + quoted("повторить " + words[2] + " раз") + ".";
    }
    if (const CountFix fix = fixCount(count); !fix.reason.empty()) {
        return fix.reason + quoted("повторить " + fix.count + " раз") + ".";
    }
    if (words.size() == 2) {
        return "После числа напишите слово «раз»: " + quoted("повторить " + count + " раз") + ".";
    }
    if (words.size() == 3 && words[2] != "раз" && words[2] != "раза") {
        return "Строка кончается словом «раз» или «раза»: " + quoted("повторить " + count + " раз") + ".";
    }
    if (words.size() > 3) {
        return "В этой строке три слова: " + quoted("повторить " + count + " раз") + ".";
    }
    return {};
}

// The words of conditions, as the word table and the translator's condition reader know them.
bool isColour(std::string_view word) {
    // A colour is a word that "кубик" turns into a cube condition in the condition table.
    return twoWordConditionCode("кубик", word) != kNoCondition;
}

bool isDirection(std::string_view word) {
    const LanguageWord* entry = findLanguageWord(word);
    // Only move entries have a nonzero direction.
    return entry != nullptr && entry->direction != 0;
}

// The number of words of the simple condition at `at`, or 0 when none stands there.
size_t conditionLength(const Words& words, size_t at) {
    // Past the end the lambda yields an empty view, so no index goes out of range. "кубик не
    // красный" is 3, and "кубик не" is 0 rather than 2.
    auto word = [&](size_t i) { return i < words.size() ? std::string_view(words[i]) : std::string_view(); };
    if (word(at) == "кубик" && word(at + 1) == "не") {
        return negatedCubeConditionCode(word(at + 2)) != kNoCondition ? 3 : 0;
    }
    return twoWordConditionCode(word(at), word(at + 1)) != kNoCondition ? 2 : 0;
}

// One condition, or two joined by "и" or "или", and nothing more.
bool isCondition(const Words& words) {
    // An empty list gives first == 0 and false. "вверх можно и кубик не синий" gives 2, then "и",
    // then 3, and 2 + 1 + 3 = 6 words.
    const size_t first = conditionLength(words, 0);
    if (first == 0 || first == words.size()) {
        return first != 0;
    }
    if (words[first] != "и" && words[first] != "или") {
        return false;
    }
    const size_t second = conditionLength(words, first + 1);
    return second != 0 && first + 1 + second == words.size();
}

std::string conditionMistake(const std::string& keyword, const Words& condition, const std::string& ending) {
    // The first faulty word decides the message: a direction lacking "можно" or "нельзя", or
    // "кубик" lacking "не" or a colour.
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
    // More than one connective is only reported when no word-level fault came first.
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
    // "если" ends with "то"; "пока" ends with "повторять".
    const std::string ending = keyword == "если" ? "то" : "повторять";
    Words condition(words.begin() + 1, words.end());
    // "делать" is accepted as a wrong ending too, so it is replaced rather than taken into the
    // condition.
    const bool ended = !condition.empty() && (condition.back() == "то" || condition.back() == "повторять" ||
                                              condition.back() == "делать");
    if (ended) {
        condition.pop_back();
    }
    if (!isCondition(condition)) {
        return conditionMistake(keyword, condition, ending);
    }
    const std::string fixed = quoted(keyword + " " + joined(condition) + " " + ending);
    // With a well-formed condition only the ending can be wrong: either a wrong closing word or
    // none at all.
    return ended ? "Строка с " + quoted(keyword) + " кончается словом " + quoted(ending) + ": " + fixed + "."
                 : "В конце строки нужно слово " + quoted(ending) + ": " + fixed + ".";
}

std::string forAdvice(const Words& words) {
    // Checks "от" and "до" at their fixed places and at least seven words. "для i от 1 до 5
    // делать" has seven and gets "шаг 1" inserted.
    const bool headOk = words.size() >= 7 && words[2] == "от" && words[4] == "до";
    if (headOk && words.size() == 7 && words[6] == "делать") {
        return "Слово «шаг» нужно всегда, даже когда шаг равен 1: " +
               quoted(joined(Words(words.begin(), words.begin() + 6)) + " шаг 1 делать") + ".";
    }
    if (headOk && words.size() == 8 && words[6] == "шаг") {
        return "В конце строки нужно слово «делать»: " + quoted(joined(words) + " делать") + ".";
    }
    if (words.size() == 9) {
        // Places 3, 5 and 7 hold the start, end and step values; the first of them holding a name
        // is reported.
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
    // The caller ensures at least one word. A colon typed as a word of its own is reported before
    // a missing colon.
    if (words.size() > 1 && words.back() == ":") {
        return "Двоеточие ставится сразу после слова, без пробела: " +
               quoted(joined(Words(words.begin(), words.end() - 1)) + ":") + ".";
    }
    if (!words.back().ends_with(":")) {
        return "В конце строки «когда» нужно двоеточие: " + quoted(joined(words) + ":") + ".";
    }
    return "В «выбор цвета» пишут условия о кубиках («когда кубик красный:»), а в «выбор направления» — о "
           "направлениях («когда вверх можно:»). В строке «когда» одно условие, без «и» и «или».";
}

std::string aloneAdvice(const Words& words) {
    const std::string& word = words[0];
    // The distance counts code points, so each Cyrillic letter is one edit; "конец процедурв" is 1
    // away and gets the procedure message.
    if (word == "конец" && editDistance(decodeUtf8(words[1]), decodeUtf8("процедуры")) <= 2) {
        return "Процедура закрывается строкой «конец процедуры».";
    }
    return "Слово " + quoted(word) + " стоит в строке одно. Сотрите остальное: " + quoted(word) + ".";
}

// The line in the form its first word asks for, with what is missing added: a move's count, a
// repeat's "раз", a condition's last word.
Words completed(Words words) {
    // With one word the count is "1"; words[1] is read only when it exists and fixCount found
    // nothing to change.
    const std::string first = words.front();
    if (isDirection(first)) {
        const CountFix fix = words.size() > 1 ? fixCount(words[1]) : CountFix{"", "1"};
        return {first, fix.count.empty() ? words[1] : fix.count};
    }
    if (first == "повторить") {
        const CountFix fix = words.size() > 1 ? fixCount(words[1]) : CountFix{"", "1"};
        return {first, fix.count.empty() ? words[1] : fix.count, "раз"};
    }
    if ((first == "если" || first == "пока") && words.size() > 1) {
        const std::string ending = first == "если" ? "то" : "повторять";
        // Any existing ending, including "делать", is dropped before the right one is added, so
        // none is doubled.
        if (words.back() == "то" || words.back() == "повторять" || words.back() == "делать") {
            words.pop_back();
        }
        words.push_back(ending);
    }
    return words;
}

std::string badFormatAdvice(std::string_view line) {
    const Words typed = wordsOf(line);
    if (typed.empty()) {
        return {};
    }
    // Spelling is reported first, so the helpers below always see words written as the language
    // writes them.
    const Words words = withLanguageSpelling(typed);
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
    // These frame words must stand alone on their line; more than one word gets the advice to
    // remove the rest.
    if ((first == "кц" || first == "все" || first == "начало" || first == "конец") && words.size() > 1) {
        return aloneAdvice(words);
    }
    return {};
}

bool isTabbed(std::string_view line) {
    return line.find('\t') != std::string_view::npos;
}

std::string choiceWithoutWhenAdvice(std::string_view line) {
    // Only a tab before the first word is reported here, through the same tab advice.
    const std::string_view start = line.substr(0, line.find_first_not_of(" \t"));
    if (start.find('\t') != std::string_view::npos) {
        return tabAdvice(line);
    }
    // A "{" comment right after "выбор" also breaks the rule that a "когда" line comes next.
    if (withoutLeadingBlanks(line).starts_with("{")) {
        return "Сразу после «выбор» идёт строка «когда», даже пояснение в скобках «{…}» перенесите ниже.";
    }
    return {};
}

} // namespace

std::string unknownCommandLineAdvice(std::string_view line) {
    // Any tab anywhere in the line takes precedence over the word-based advice.
    return isTabbed(line) ? tabAdvice(line) : unknownCommandAdvice(line);
}

std::string badFormatLineAdvice(std::string_view line) {
    return isTabbed(line) ? tabAdvice(line) : badFormatAdvice(line);
}

std::string outsideProgramLineAdvice(std::string_view line) {
    // The same advice as the internal helper; tabs are not checked for this error.
    return outsideProgramAdvice(line);
}

std::string choiceWithoutWhenLineAdvice(std::string_view line) {
    return choiceWithoutWhenAdvice(line);
}

} // namespace kuzbrik
