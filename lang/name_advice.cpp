// Advice on the names in a line: a loop variable's name, a procedure's name where it is described,
// and the name in a call. Declared in line_advice.h with the other builders from a line.
#include "lang/advice_words.h"
#include "lang/line_advice.h"
#include "lang/words.h"

#include <algorithm>

namespace kuzbrik {
namespace {

using namespace advice;

// Works on the second word, the loop variable; with fewer than two words there is nothing to put
// right.
std::string variableNameAdvice(const Words& words) {
    if (words.size() < 2) {
        return {};
    }
    std::string name = words[1];
    // Drops digits and what isSign accepts: "x1" leaves "x", while "12" leaves nothing and "i"
    // stands in.
    std::erase_if(name, [](char c) { return isSign(c) || (c >= '0' && c <= '9'); });
    Words fixed = words;
    fixed[1] = name.empty() ? "i" : name;
    return "В имени переменной цикла не бывает цифр и знаков «+» и «-»: " + quoted(joined(fixed)) + ".";
}

// Only a name of several words draws advice; they are joined with "_", so "процедура два шага"
// becomes "процедура два_шага".
std::string procedureNameAdvice(const Words& words) {
    if (words.size() > 2) {
        return "Имя процедуры — одно слово. Соедините слова чертой: " +
               quoted("процедура " + joined(words, 1, "_")) + ".";
    }
    return {};
}

// Exactly two words: the repeated name gets "2" appended, "шаг" suggesting "шаг2"; other shapes
// get nothing.
std::string duplicateProcedureAdvice(const Words& words) {
    if (words.size() == 2) {
        return "Процедура " + quoted(words[1]) +
               " уже есть выше. Дайте этой другое имя: " + quoted("процедура " + words[1] + "2") + ".";
    }
    return {};
}

// Lines not starting with "исполнить" get nothing; a missing name, a name of several words and an
// undescribed one each get their own advice.
std::string callAdvice(const Words& words) {
    if (words.empty() || words[0] != "исполнить") {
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

} // namespace

// Each public builder splits the typed line with wordsOf and hands the words to its helper above.
std::string variableNameLineAdvice(std::string_view line) {
    return variableNameAdvice(wordsOf(line));
}

std::string procedureNameLineAdvice(std::string_view line) {
    return procedureNameAdvice(wordsOf(line));
}

std::string duplicateProcedureLineAdvice(std::string_view line) {
    return duplicateProcedureAdvice(wordsOf(line));
}

std::string callLineAdvice(std::string_view line) {
    return callAdvice(wordsOf(line));
}

} // namespace kuzbrik
