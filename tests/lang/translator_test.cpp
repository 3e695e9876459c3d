/*
 * Table-driven checks of translator diagnostics through checkProgram. It yields "ok" or a 1-based
 * line number, a colon and the message text. One parameterised fixture, Diagnostics, runs three
 * case tables: every diagnostic text, precedence cases where a line breaks several rules, and
 * programs that must be accepted. Each case is named by CaseName. Two plain tests cover the debug
 * run's appended end and the limits on procedures and blocks.
 */
#include "case_name.h"
#include "check_helpers.h"
#include "diagnostic_cases.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

using Case = testing::DiagnosticCase;

// An empty fixture: each parameter carries a case's name, program text and expected result.
class Diagnostics : public ::testing::TestWithParam<Case> {};

TEST_P(Diagnostics, ReportsTheTextAndTheLine) {
    // The program text is printed on failure, so the failing case shows in full.
    EXPECT_EQ(checkProgram(GetParam().program), GetParam().expected) << GetParam().program;
}

INSTANTIATE_TEST_SUITE_P(EveryText, Diagnostics, ::testing::ValuesIn(kEveryDiagnostic), CaseName());

// Which text wins when a line breaks several rules, and other rules that are easy to get wrong.
const Case kPrecedence[] = {
    {"end with a word outside the program", "конец 1", "1: Неверный формат команды"},
    {"repeat: expression before word count", "начало\nповторить раз 3\nкц\nконец",
     "2: Неверный формат команды"},
    {"repeat with a bad ending", "начало\nповторить 3 раз2\nкц\nконец", "2: Неверный формат команды"},
    {"while ending in то", "начало\nпока вверх можно то\nкц\nконец", "2: Неверный формат команды"},
    {"if ending in повторять", "начало\nесли вверх можно повторять\nвсе\nконец",
     "2: Неверный формат команды"},
    {"if with a word after то", "начало\nесли вверх можно то x\nвсе\nконец", "2: Неверный формат команды"},
    {"compound with a bad second", "начало\nесли вверх можно и вбок можно то\nвсе\nконец",
     "2: Неверный формат команды"},
    {"for without шаг", "начало\nдля i от 1 до 5 делать\nкц\nконец", "2: Неверный формат команды"},
    {"for using its own parameter", "начало\nдля i от 1 до i шаг 1 делать\nкц\nконец",
     "2: Неверный формат команды"},
    {"for with digit name and bad format", "начало\nдля i1 от 1 до 5\nкц\nконец",
     "2: Неверный формат команды"},
    {"parameter after its loop", "начало\nдля i от 1 до 2 шаг 1 делать\nкц\nвверх i\nконец",
     "4: Неверный формат команды"},
    {"when with blank before colon", "начало\nвыбор цвета\nкогда кубик красный :\nвсе\nконец",
     "3: Неверный формат команды"},
    {"cube when in a direction choice", "начало\nвыбор направления\nкогда кубик красный:\nвсе\nконец",
     "3: Неверный формат команды"},
    {"direction when in a colour choice", "начало\nвыбор цвета\nкогда вверх можно:\nвсе\nконец",
     "3: Неверный формат команды"},
    {"when with an extra word", "начало\nвыбор цвета\nкогда кубик не синий: x\nвсе\nконец",
     "3: Неверный формат команды"},
    {"bad choice kind, then no when", "начало\nвыбор чего\nвверх 1",
     "3: После слова \"выбор\" должно идти слово \"когда\""},
    {"kc with a word closing an if", "начало\nесли вверх можно то\nкц 1",
     "3: Ветвление завершается словом \"все\""},
    {"kc with a word closing a loop", "начало\nповторить 2 раз\nкц 1", "3: Неверный формат команды"},
    {"procedure end with three words", "процедура п\nконец процедуры x", "2: Неверный формат команды"},
};
// Among these cases, a "кц" with a trailing word gives the branching message when it closes an
// "если", but a format error when it closes a loop.
INSTANTIATE_TEST_SUITE_P(Precedence, Diagnostics, ::testing::ValuesIn(kPrecedence), CaseName());

// Programs the translator must accept.
const Case kAccepted[] = {
    {"without header", "начало\nконец", "ok"},
    {"header alone on the first line", "программа\nначало\nконец", "ok"},
    {"header with words", "программа моя первая\nначало\nконец", "ok"},
    {"moves with expressions", "начало\nвверх 2+3\nвниз -1\nвлево 0\nвправо +007\nконец", "ok"},
    {"repeat with раза and раз", "начало\nповторить 3 раза\nкц\nповторить 1 раз\nкц\nконец", "ok"},
    {"recursive procedure", "процедура п\nисполнить п\nконец процедуры\nначало\nисполнить п\nконец", "ok"},
    {"procedure end with letters after", "процедура п\nконец процедурыxyz\nначало\nконец", "ok"},
    {"call of a procedure named !!!", "процедура !!!\nконец процедуры\nначало\nисполнить\nконец", "ok"},
    {"names may be keywords", "процедура вверх\nконец процедуры\nначало\nисполнить вверх\nконец", "ok"},
    {"parameter of the enclosing loop",
     "начало\nдля i от 1 до 3 шаг 1 делать\nдля i от 1 до i шаг 1 делать\nвверх i\nкц\nкц\nконец", "ok"},
    {"nested parameters",
     "начало\nдля n от 1 до 3 шаг 1 делать\nдля k от n до 5 шаг -1 делать\nвверх k-n+10\nкц\nкц\nконец",
     "ok"},
    {"compound conditions",
     "начало\nесли кубик не синий или вниз нельзя то\nиначе что угодно\nвсе\nпока кубик зеленый и кубик не "
     "желтый повторять\nкц\nконец",
     "ok"},
    {"blank lines before when", "начало\nвыбор цвета\n\n   \nкогда кубик синий:\nвсе\nконец", "ok"},
    {"indented when", "начало\nвыбор направления\n    когда вверх нельзя:\nвсе\nконец", "ok"},
    {"six whens", "начало\nвыбор направления\n" + repeatLine("когда вверх можно:", 6) + "иначе\nвсе\nконец",
     "ok"},
    {"comments anywhere",
     "{шапка}программа{x}\n{многострочный\nкомментарий}начало  {a}\n   вверх {b}  2   \nконец {c", "ok"},
    {"closing brace outside a comment", "начало\nконец\n}", "ok"},
    {"anything after the end", "начало\nконец\nВверх 2\nкц\n{", "ok"},
    {"big literal", "начало\nвверх 99999999999999999999\nконец", "ok"},
};
// Accepted texts include a bare "исполнить" calling a procedure named "!!!", and arbitrary text
// after "конец", which is not checked.
INSTANTIATE_TEST_SUITE_P(Accepted, Diagnostics, ::testing::ValuesIn(kAccepted), CaseName());

TEST(Translator, DebugRunAppendsTheEnd) {
    EXPECT_EQ(checkProgram("начало\nвверх 1", true), "ok");
    EXPECT_EQ(checkProgram("начало\nвверх 1", false), "2: Отсутствует конец программы");
    // A fault is reported as in a normal run.
    EXPECT_EQ(checkProgram("начало\nвверх\nконец", true), "2: Неверный формат команды");
    // The appended line is no "когда": the look-ahead finds it.
    EXPECT_EQ(checkProgram("начало\nвыбор цвета", true),
              "3: После слова \"выбор\" должно идти слово \"когда\"");
}

TEST(Translator, LimitsOnProceduresAndBlocks) {
    std::string procedures;
    for (int i = 1; i <= 102; ++i) {
        procedures += "процедура п" + std::to_string(i) + "\nконец процедуры\n";
    }
    EXPECT_EQ(checkProgram(procedures + "начало\nконец"), "203: Слишком много процедур");

    const std::string fourHundred = "начало\n" + repeatLine("повторить 1 раз", 400);
    const std::string closed = repeatLine("кц", 400) + "конец";
    EXPECT_EQ(checkProgram(fourHundred + closed), "ok");
    EXPECT_EQ(checkProgram(fourHundred + "повторить 1 раз\n"), "402: Слишком много циклов");
    // A choice past the limit gets the branching message, and a loop gets the loop message.
    EXPECT_EQ(checkProgram(fourHundred + "выбор цвета\nкогда кубик синий:"), "402: Слишком много ветвлений");
    // The block count check comes last for "если" and before the format check for "для".
    EXPECT_EQ(checkProgram(fourHundred + "если вбок можно то"), "402: Слишком много циклов");
    EXPECT_EQ(checkProgram(fourHundred + "для i от 1 до 2 делать"), "402: Неверный формат команды");
    // Blocks of procedures count too.
    const std::string inProcedure =
        "процедура п\n" + repeatLine("повторить 1 раз\nкц", 300) + "конец процедуры\n";
    EXPECT_EQ(checkProgram(inProcedure + "начало\n" + repeatLine("если вверх можно то\nвсе", 101) + "конец"),
              "804: Слишком много циклов");
}

} // namespace
} // namespace kuzbrik::testing
