// The explanations of the translator's diagnostics and the run's messages: one for every message, their
// example programs show what they claim, and the advice made from a pupil's line is a line that works.
#include "diagnostic_cases.h"
#include "exec/explanations.h"
#include "exec/headless_host.h"
#include "exec/messages.h"
#include "harness.h"
#include "lang/diagnostics.h"
#include "text/file_limits.h"
#include "text/lines.h"
#include "text/textfile.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace kuzbrik::testing {
namespace {

// Every text in quotes of a header of messages, with its escapes undone.
std::vector<std::string> messagesOf(const std::string& header) {
    const FileResult file =
        readFileBytes(std::string(KUZBRIK_SOURCE_DIR) + "/" + header, kMaxReadingFileBytes);
    EXPECT_TRUE(file.ok()) << header;
    std::vector<std::string> texts;
    const std::regex literal(R"re(=\s*"((?:[^"\\]|\\.)*)")re");
    for (std::sregex_iterator it(file.value().begin(), file.value().end(), literal), end; it != end; ++it) {
        texts.push_back(std::regex_replace((*it)[1].str(), std::regex(R"(\\")"), "\""));
    }
    return texts;
}

// A blocked move's message is its prefix with the count and a closing quote.
std::string asShown(const std::string& message) {
    return message.starts_with("Не могу выполнить команду") ? message + "3\"" : message;
}

TEST(Explanations, EveryDiagnosticAndEveryFailureOfARunHasOne) {
    // The texts of a run that are no failure: its modes and the end of a debug run. A failing hint is
    // the teacher's to mend, not the pupil's.
    const std::set<std::string> notFailures{std::string(kRunningMessage), std::string(kDebugMessage),
                                            std::string(kHintDemoMessage), std::string(kDebugFinishedMessage),
                                            std::string(kHintFailedMessage)};
    std::vector<std::string> messages = messagesOf("lang/diagnostics.h");
    ASSERT_GE(messages.size(), 32u) << "the header's form changed; the reading above must follow it";
    for (const std::string& message : messagesOf("exec/messages.h")) {
        if (notFailures.count(message) == 0) {
            messages.push_back(message);
        }
    }
    for (const std::string& message : messages) {
        EXPECT_NE(findExplanation(asShown(message)), nullptr) << message;
        EXPECT_FALSE(explain(asShown(message), "").empty()) << message;
    }
    EXPECT_EQ(explanations().size(), messages.size()) << "an explanation of a message that no longer exists";
    EXPECT_EQ(findExplanation("Задача решена!"), nullptr);
    EXPECT_EQ(explain("Исполняю программу", "вверх 1"), "");
}

TEST(Explanations, EveryDiagnosticCaseIsExplainedOnItsOwnLine) {
    for (const testing::DiagnosticCase& c : testing::kEveryDiagnostic) {
        const std::vector<std::string> lines = splitLines(c.program);
        Program program;
        const Translation t = translateLines(program, lines, false);
        ASSERT_FALSE(t.ok) << c.name;
        const std::string line =
            t.offendingLine < static_cast<int>(lines.size()) ? lines[t.offendingLine] : "";
        EXPECT_FALSE(explain(t.diagnostic, line).empty()) << c.name;
    }
}

std::string diagnosticOf(std::string_view text) {
    Program program;
    return translateLines(program, splitLines(text), false).diagnostic;
}

// What the program shows the pupil: the translator's diagnostic, or the run's message on the example field.
std::string shownBy(std::string_view text) {
    Program program;
    const Translation translation = translateLines(program, splitLines(text), false);
    if (!translation.ok) {
        return translation.diagnostic;
    }
    Board board = testing::boardFrom(testing::Rows(std::begin(kExampleField), std::end(kExampleField)));
    RunState state;
    HeadlessHost host(state, kDefaultLineLimit);
    runTranslated(board, program, state, host);
    return host.statusText();
}

TEST(Explanations, EachExampleShowsItsMessageAndItsRightFormShowsNone) {
    int examples = 0;
    for (const Explanation& entry : explanations()) {
        if (entry.wrong.empty()) {
            EXPECT_TRUE(entry.right.empty()) << entry.message;
            continue;
        }
        ++examples;
        const std::string shown = shownBy(entry.wrong);
        EXPECT_EQ(findExplanation(shown), &entry) << entry.message << " / shown: " << shown;
        EXPECT_EQ(shownBy(entry.right), "") << entry.message;
    }
    EXPECT_EQ(examples, static_cast<int>(explanations().size()) - 4) << "only the four limits go without";
}

struct AdviceCase {
    const char* name;
    const char* message;
    std::string line;    // as the pupil typed it
    std::string program; // "%" stands for the line
    std::string fixed;   // the line the advice shows
};

std::string withLine(std::string program, const std::string& line) {
    return program.replace(program.find('%'), 1, line);
}

using namespace diagnostics;

const AdviceCase kAdvice[] = {
    {"capital letter", kUnknownCommand, "Вверх 7", "начало\n%\nконец", "вверх 7"},
    {"capitals in a condition", kUnknownCommand, "Если Вверх можно То", "начало\n%\nвсе\nконец",
     "если вверх можно то"},
    {"tab at the start", kUnknownCommand, "\tвверх 2", "начало\n%\nконец", "    вверх 2"},
    {"tab between words", kUnknownCommand, "вверх\t2", "начало\n%\nконец", "вверх 2"},
    {"ё", kUnknownCommand, "всё", "начало\nесли вверх можно то\n%\nконец", "все"},
    {"latin letter", kUnknownCommand, "вправo 1", "начало\n%\nконец", "вправо 1"},
    {"letter missing", kUnknownCommand, "впрво 3", "начало\n%\nконец", "вправо 3"},
    {"letter missing in a loop", kUnknownCommand, "повторит 3 раз", "начало\n%\nкц\nконец",
     "повторить 3 раз"},
    {"move alone", kBadFormat, "вверх", "начало\n%\nконец", "вверх 1"},
    {"blanks in an expression", kBadFormat, "вверх 2 + 3", "начало\n%\nконец", "вверх 2+3"},
    {"two signs", kBadFormat, "влево 2++3", "начало\n%\nконец", "влево 2+3"},
    {"sign at the end", kBadFormat, "вниз 2+", "начало\n%\nконец", "вниз 2"},
    {"number in words", kBadFormat, "вверх два", "начало\n%\nконец", "вверх 2"},
    {"name outside its loop", kBadFormat, "вверх i", "начало\n%\nконец", "вверх 1"},
    {"two numbers", kBadFormat, "вверх 2 3", "начало\n%\nконец", "вверх 2"},
    {"repeat without раз", kBadFormat, "повторить 3", "начало\n%\nкц\nконец", "повторить 3 раз"},
    {"раз before the number", kBadFormat, "повторить раз 3", "начало\n%\nкц\nконец", "повторить 3 раз"},
    {"if ending as a loop", kBadFormat, "если вверх можно повторять", "начало\n%\nвсе\nконец",
     "если вверх можно то"},
    {"while ending as an if", kBadFormat, "пока вверх можно то", "начало\n%\nкц\nконец",
     "пока вверх можно повторять"},
    {"if without то", kBadFormat, "если кубик не синий или вниз нельзя", "начало\n%\nвсе\nконец",
     "если кубик не синий или вниз нельзя то"},
    {"colour with ё", kBadFormat, "если кубик зелёный то", "начало\n%\nвсе\nконец", "если кубик зеленый то"},
    {"direction without можно", kBadFormat, "пока вправо повторять", "начало\n%\nкц\nконец",
     "пока вправо можно повторять"},
    {"unknown colour", kBadFormat, "если кубик оранжевый то", "начало\n%\nвсе\nконец",
     "если кубик красный то"},
    {"for without шаг", kBadFormat, "для k от 1 до 5 делать", "начало\n%\nкц\nконец",
     "для k от 1 до 5 шаг 1 делать"},
    {"for without делать", kBadFormat, "для k от 2 до 4 шаг 2", "начало\n%\nкц\nконец",
     "для k от 2 до 4 шаг 2 делать"},
    {"blank before the colon", kBadFormat, "когда кубик красный :", "начало\nвыбор цвета\n%\nвсе\nконец",
     "когда кубик красный:"},
    {"when without colon", kBadFormat, "когда вверх можно", "начало\nвыбор направления\n%\nвсе\nконец",
     "когда вверх можно:"},
    {"word after кц", kBadFormat, "кц 3", "начало\nповторить 2 раз\n%\nконец", "кц"},
    {"конец процедура", kBadFormat, "конец процедура", "процедура шаг\n%\nначало\nконец", "конец процедуры"},
    {"digit in a loop name", kBadVariableName, "для i1 от 1 до 5 шаг 1 делать", "начало\n%\nкц\nконец",
     "для i от 1 до 5 шаг 1 делать"},
    {"procedure name of two words", kProcedureNameOneWord, "процедура шаг вправо",
     "%\nконец процедуры\nначало\nконец", "процедура шаг_вправо"},
    {"same name twice", kDuplicateProcedure, "процедура шаг",
     "процедура шаг\nконец процедуры\n%\nконец процедуры\nначало\nконец", "процедура шаг2"},
    {"call of two words", kNoSuchProcedure, "исполнить шаг вправо",
     "процедура шаг_вправо\nконец процедуры\nначало\n%\nконец", "исполнить шаг_вправо"},
    {"tab before when", kChoiceWithoutWhen, "\tкогда кубик синий:", "начало\nвыбор цвета\n%\nвсе\nконец",
     "    когда кубик синий:"},
};

TEST(Explanations, AdviceFromThePupilsLineShowsALineThatWorks) {
    for (const AdviceCase& c : kAdvice) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(diagnosticOf(withLine(c.program, c.line)), c.message) << "the case draws another message";
        const std::string advice = explain(c.message, c.line);
        EXPECT_NE(advice.find("«" + c.fixed + "»"), std::string::npos) << advice;
        EXPECT_EQ(diagnosticOf(withLine(c.program, c.fixed)), "");
    }
}

TEST(Explanations, LinesThatShowNothingMoreGetTheGeneralText) {
    const std::string general(findExplanation(kUnknownCommand)->text);
    EXPECT_EQ(explain(kUnknownCommand, "иду к кубику"), general);
    EXPECT_EQ(explain(kUnknownCommand, "конец x конец процедуры"), general)
        << "a word of the language already";
    EXPECT_EQ(explain(kUnknownCommand, ""), general);
    EXPECT_EQ(explain(kSecondStart, "начало"), findExplanation(kSecondStart)->text);
}

TEST(Explanations, ABlockedMoveNamesItsWayAndCount) {
    const struct {
        std::string message;
        std::string says;
    } cases[] = {
        {std::string(kBlockedUpPrefix) + "9\"", "пройти вверх на 9 клеток"},
        {std::string(kBlockedDownPrefix) + "1\"", "пройти вниз на 1 клетку"},
        {std::string(kBlockedLeftPrefix) + "3\"", "пройти влево на 3 клетки"},
        {std::string(kBlockedRightPrefix) + "12\"", "пройти вправо на 12 клеток"},
        {std::string(kBlockedRightPrefix) + "21\"", "пройти вправо на 21 клетку"},
    };
    for (const auto& c : cases) {
        const std::string text = explain(c.message, "");
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
    }
    EXPECT_NE(explain(std::string(kBlockedLeftPrefix) + "3\"", "").find("«пока влево можно повторять»"),
              std::string::npos);
}

} // namespace
} // namespace kuzbrik::testing
