// The explanations of the translator's diagnostics and the run's messages: one for every message, their
// example programs show what they claim, and the advice made from a pupil's line is a line that works.
#include "diagnostic_cases.h"
#include "exec/explanations.h"
#include "exec/headless_host.h"
#include "harness.h"
#include "text/lines.h"

#include <gtest/gtest.h>

#include <set>

namespace kuzbrik::testing {
namespace {

// Covers the ids from 1 up to kMessageCount - 1 and leaves out id 0. MessageId::None is checked on
// its own below.
std::vector<MessageId> everyMessage() {
    std::vector<MessageId> ids;
    for (size_t i = 1; i < kMessageCount; ++i) {
        ids.push_back(static_cast<MessageId>(i));
    }
    return ids;
}

// The texts of a run that are no failure: its modes and the end of a debug run. A failing hint is the
// teacher's to mend, not the pupil's.
TEST(Explanations, EveryMessageHasATextAndEveryFailureAnExplanation) {
    // Every id's text must be distinct, so a text maps back to exactly one identifier.
    std::set<std::string_view> texts;
    for (const MessageId id : everyMessage()) {
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_FALSE(messageText(id).empty());
        EXPECT_TRUE(texts.insert(messageText(id)).second)
            << "two identifiers of one text: " << messageText(id);
        const Explanation* entry = findExplanation(id);
        // Run modes have no entry, and explain gives "" for them even with a line. Every other id
        // needs a nonempty entry and a nonempty explanation, even for an empty line.
        if (isRunMode(id)) {
            EXPECT_EQ(entry, nullptr) << messageText(id);
            EXPECT_EQ(explain(id, "вверх 1"), "");
            continue;
        }
        ASSERT_NE(entry, nullptr) << messageText(id);
        EXPECT_FALSE(entry->explanation.empty()) << messageText(id);
        EXPECT_FALSE(explain(id, "").empty()) << messageText(id);
    }
    EXPECT_EQ(findExplanation(MessageId::None), nullptr);
    EXPECT_EQ(explain(MessageId::None, "вверх 1"), "");
}

// The translator's limits: programs too long for an example to show.
std::vector<std::string> limitPrograms() {
    // 102 empty procedures are meant to go past the translator's procedure limit.
    std::string procedures;
    for (int i = 1; i <= 102; ++i) {
        procedures += "процедура п" + std::to_string(i) + "\nконец процедуры\n";
    }
    std::string loops = "начало\n";
    // 400 unclosed repeat headers. The third program below ends with a выбор instead of a 401st
    // repeat.
    for (int i = 0; i < 400; ++i) {
        loops += "повторить 1 раз\n";
    }
    // A full count of blocks and then a "выбор": an "если" there draws the loops' message.
    return {procedures + "начало\nконец", loops + "повторить 1 раз",
            loops + "выбор цвета\nкогда кубик синий:"};
}

// The diagnostic cases and the limits draw every diagnostic, each with its identifier and its text.
TEST(Explanations, EveryDiagnosticIsDrawnWithItsIdentifierAndText) {
    std::set<MessageId> drawn;
    // Programs that translate are ignored. A failure must carry a translator message whose
    // diagnostic text is exactly that message's text.
    auto draw = [&drawn](const std::string& text, const std::string& name) {
        Program program;
        const Translation t = translateLines(program, splitLines(text), false);
        if (t.ok) {
            return;
        }
        EXPECT_TRUE(isTranslatorMessage(t.message)) << name;
        EXPECT_EQ(t.diagnostic, messageText(t.message)) << name;
        drawn.insert(t.message);
    };
    for (const testing::DiagnosticCase& c : testing::kEveryDiagnostic) {
        draw(c.program, c.name);
    }
    for (const std::string& program : limitPrograms()) {
        draw(program, program.substr(0, 40));
    }
    // A set holds each id at most once, so this asks that every translator message was drawn and
    // that no other id ever was.
    for (const MessageId id : everyMessage()) {
        EXPECT_EQ(drawn.count(id), isTranslatorMessage(id) ? 1u : 0u) << messageText(id);
    }
}

// The offending line can point past the last line, for a fault found at the end. The explanation
// then gets an empty line and still must not be empty.
TEST(Explanations, EveryDiagnosticCaseIsExplainedOnItsOwnLine) {
    for (const testing::DiagnosticCase& c : testing::kEveryDiagnostic) {
        const std::vector<std::string> lines = splitLines(c.program);
        Program program;
        const Translation t = translateLines(program, lines, false);
        ASSERT_FALSE(t.ok) << c.name;
        const std::string line =
            t.offendingLine < static_cast<int>(lines.size()) ? lines[t.offendingLine] : "";
        EXPECT_FALSE(explain(t.message, line).empty()) << c.name;
    }
}

// Gives MessageId::None when the text translates, which the advice test relies on for its fixed
// lines.
MessageId diagnosticOf(std::string_view text) {
    Program program;
    return translateLines(program, splitLines(text), false).message;
}

struct Shown {
    MessageId id = MessageId::None;
    std::string text;
};

// What the program shows the pupil: the translator's diagnostic, or the run's message on the example field.
Shown shownBy(std::string_view text) {
    Program program;
    const Translation translation = translateLines(program, splitLines(text), false);
    if (!translation.ok) {
        return {translation.message, translation.diagnostic};
    }
    Board board = testing::boardFrom(testing::Rows(std::begin(kExampleField), std::end(kExampleField)));
    RunState state;
    HeadlessHost host(state, kDefaultLineLimit);
    runTranslated(board, program, state, host);
    return {state.message, host.statusText()};
}

// Each example draws its own identifier, and the text shown is the identifier's (a blocked move's with
// its count after it); the right form draws nothing.
TEST(Explanations, EachExampleShowsItsMessageAndItsRightFormShowsNone) {
    // Each entry with a wrong example must show its own id. A blocked move shows its text with a
    // count and a closing quote appended, every other id its exact text. The right example must
    // translate and run with no message and an empty status.
    int examples = 0;
    for (const Explanation* row : explanations()) {
        const Explanation& entry = *row;
        const std::string_view text = messageText(entry.id);
        // An entry with no wrong example may not have a right one either.
        if (entry.wrong.empty()) {
            EXPECT_TRUE(entry.right.empty()) << text;
            continue;
        }
        ++examples;
        const Shown shown = shownBy(entry.wrong);
        EXPECT_EQ(shown.id, entry.id) << text << " / shown: " << shown.text;
        EXPECT_TRUE(isBlockedMove(entry.id) ? shown.text.starts_with(text) && shown.text.ends_with("\"")
                                            : shown.text == text)
            << shown.text;
        const Shown right = shownBy(entry.right);
        EXPECT_EQ(right.id, MessageId::None) << text;
        EXPECT_EQ(right.text, "") << text;
    }
    // The entries that go without examples are counted: exactly four, the limits that
    // limitPrograms draws.
    EXPECT_EQ(examples, static_cast<int>(explanations().size()) - 4) << "only the four limits go without";
}

struct AdviceCase {
    const char* name;
    MessageId message;
    std::string line;    // as the pupil typed it
    std::string program; // "%" stands for the line
    std::string fixed;   // the line the advice shows
};

// Replaces the first '%' with the line. A program without '%' makes find return npos, and replace
// then throws std::out_of_range.
std::string withLine(std::string program, const std::string& line) {
    return program.replace(program.find('%'), 1, line);
}

// Each case's program must draw the given message with the pupil's line in place of '%', and draw
// nothing with the fixed line instead.
const AdviceCase kAdvice[] = {
    {"capital letter", MessageId::UnknownCommand, "Вверх 7", "начало\n%\nконец", "вверх 7"},
    {"capitals in a condition", MessageId::UnknownCommand, "Если Вверх можно То", "начало\n%\nвсе\nконец",
     "если вверх можно то"},
    {"tab at the start", MessageId::UnknownCommand, "\tвверх 2", "начало\n%\nконец", "    вверх 2"},
    {"tab between words", MessageId::UnknownCommand, "вверх\t2", "начало\n%\nконец", "вверх 2"},
    {"ё", MessageId::UnknownCommand, "всё", "начало\nесли вверх можно то\n%\nконец", "все"},
    {"latin letter", MessageId::UnknownCommand, "вправo 1", "начало\n%\nконец", "вправо 1"},
    {"letter missing", MessageId::UnknownCommand, "впрво 3", "начало\n%\nконец", "вправо 3"},
    {"letter missing in a loop", MessageId::UnknownCommand, "повторит 3 раз", "начало\n%\nкц\nконец",
     "повторить 3 раз"},
    {"move alone", MessageId::BadFormat, "вверх", "начало\n%\nконец", "вверх 1"},
    {"blanks in an expression", MessageId::BadFormat, "вверх 2 + 3", "начало\n%\nконец", "вверх 2+3"},
    {"two signs", MessageId::BadFormat, "влево 2++3", "начало\n%\nконец", "влево 2+3"},
    {"sign at the end", MessageId::BadFormat, "вниз 2+", "начало\n%\nконец", "вниз 2"},
    {"number in words", MessageId::BadFormat, "вверх два", "начало\n%\nконец", "вверх 2"},
    {"name outside its loop", MessageId::BadFormat, "вверх i", "начало\n%\nконец", "вверх 1"},
    {"two numbers", MessageId::BadFormat, "вверх 2 3", "начало\n%\nконец", "вверх 2"},
    {"repeat without раз", MessageId::BadFormat, "повторить 3", "начало\n%\nкц\nконец", "повторить 3 раз"},
    {"раз before the number", MessageId::BadFormat, "повторить раз 3", "начало\n%\nкц\nконец",
     "повторить 3 раз"},
    {"if ending as a loop", MessageId::BadFormat, "если вверх можно повторять", "начало\n%\nвсе\nконец",
     "если вверх можно то"},
    {"while ending as an if", MessageId::BadFormat, "пока вверх можно то", "начало\n%\nкц\nконец",
     "пока вверх можно повторять"},
    {"if without то", MessageId::BadFormat, "если кубик не синий или вниз нельзя", "начало\n%\nвсе\nконец",
     "если кубик не синий или вниз нельзя то"},
    {"colour with ё", MessageId::BadFormat, "если кубик зелёный то", "начало\n%\nвсе\nконец",
     "если кубик зеленый то"},
    {"direction without можно", MessageId::BadFormat, "пока вправо повторять", "начало\n%\nкц\nконец",
     "пока вправо можно повторять"},
    {"unknown colour", MessageId::BadFormat, "если кубик оранжевый то", "начало\n%\nвсе\nконец",
     "если кубик красный то"},
    {"for without шаг", MessageId::BadFormat, "для k от 1 до 5 делать", "начало\n%\nкц\nконец",
     "для k от 1 до 5 шаг 1 делать"},
    {"for without делать", MessageId::BadFormat, "для k от 2 до 4 шаг 2", "начало\n%\nкц\nконец",
     "для k от 2 до 4 шаг 2 делать"},
    {"blank before the colon", MessageId::BadFormat,
     "когда кубик красный :", "начало\nвыбор цвета\n%\nвсе\nконец", "когда кубик красный:"},
    {"when without colon", MessageId::BadFormat, "когда вверх можно",
     "начало\nвыбор направления\n%\nвсе\nконец", "когда вверх можно:"},
    {"word after кц", MessageId::BadFormat, "кц 3", "начало\nповторить 2 раз\n%\nконец", "кц"},
    {"конец процедура", MessageId::BadFormat, "конец процедура", "процедура шаг\n%\nначало\nконец",
     "конец процедуры"},
    {"digit in a loop name", MessageId::BadVariableName, "для i1 от 1 до 5 шаг 1 делать",
     "начало\n%\nкц\nконец", "для i от 1 до 5 шаг 1 делать"},
    {"procedure name of two words", MessageId::ProcedureNameOneWord, "процедура шаг вправо",
     "%\nконец процедуры\nначало\nконец", "процедура шаг_вправо"},
    {"same name twice", MessageId::DuplicateProcedure, "процедура шаг",
     "процедура шаг\nконец процедуры\n%\nконец процедуры\nначало\nконец", "процедура шаг2"},
    {"call of two words", MessageId::NoSuchProcedure, "исполнить шаг вправо",
     "процедура шаг_вправо\nконец процедуры\nначало\n%\nконец", "исполнить шаг_вправо"},
    {"tab before when", MessageId::ChoiceWithoutWhen,
     "\tкогда кубик синий:", "начало\nвыбор цвета\n%\nвсе\nконец", "    когда кубик синий:"},
};

// Three checks per case. The pupil's line draws the stated message. The advice quotes the fixed
// line in «». The fixed line translates in the same program.
TEST(Explanations, AdviceFromThePupilsLineShowsALineThatWorks) {
    for (const AdviceCase& c : kAdvice) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(diagnosticOf(withLine(c.program, c.line)), c.message) << "the case draws another message";
        const std::string advice = explain(c.message, c.line);
        EXPECT_NE(advice.find("«" + c.fixed + "»"), std::string::npos) << advice;
        EXPECT_EQ(diagnosticOf(withLine(c.program, c.fixed)), MessageId::None);
    }
}

// When a line offers nothing to correct, the entry's general text comes back unchanged. This holds
// for unknown words, a line already made of the language's words, an empty line, and a second
// начало.
TEST(Explanations, LinesThatShowNothingMoreGetTheGeneralText) {
    const std::string general(findExplanation(MessageId::UnknownCommand)->explanation);
    EXPECT_EQ(explain(MessageId::UnknownCommand, "иду к кубику"), general);
    EXPECT_EQ(explain(MessageId::UnknownCommand, "конец x конец процедуры"), general)
        << "a word of the language already";
    EXPECT_EQ(explain(MessageId::UnknownCommand, ""), general);
    EXPECT_EQ(explain(MessageId::SecondStart, "начало"),
              findExplanation(MessageId::SecondStart)->explanation);
}

// The count picks the Russian plural: 9 and 12 give "клеток", 3 gives "клетки", and 1 and 21 give
// "клетку", since 21 ends in 1 and is not 11.
TEST(Explanations, ABlockedMoveNamesItsWayAndCount) {
    const struct {
        MessageId id;
        std::string count;
        std::string says;
    } cases[] = {
        {MessageId::BlockedUp, "9", "пройти вверх на 9 клеток"},
        {MessageId::BlockedDown, "1", "пройти вниз на 1 клетку"},
        {MessageId::BlockedLeft, "3", "пройти влево на 3 клетки"},
        {MessageId::BlockedRight, "12", "пройти вправо на 12 клеток"},
        {MessageId::BlockedRight, "21", "пройти вправо на 21 клетку"},
    };
    for (const auto& c : cases) {
        const std::string shown = std::string(messageText(c.id)) + c.count + "\"";
        ExplainContext context;
        context.shown = shown;
        const std::string text = explain(c.id, context);
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
    }
    const std::string left = std::string(messageText(MessageId::BlockedLeft)) + "3\"";
    ExplainContext context;
    context.shown = left;
    // A blocked left move also suggests the while loop that moves left only as far as it can.
    EXPECT_NE(explain(MessageId::BlockedLeft, context).find("«пока влево можно повторять»"),
              std::string::npos);
    // Called with only a line and no shown text, explain returns the plain entry text.
    EXPECT_EQ(explain(MessageId::BlockedUp, ""), findExplanation(MessageId::BlockedUp)->explanation)
        << "without the text shown there is no count to name";
}

} // namespace
} // namespace kuzbrik::testing
