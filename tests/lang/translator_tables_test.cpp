/*
 * Translates fixed programs with translateLines and checks the tables the translator fills in a
 * Program. These are the cleaned listing, the procedure table and main range, the block table with
 * its choice branches, and the per-line records with their expression terms. The helper translated
 * records a non-fatal failure when translation is refused and still returns the program. Further
 * tests cover the debug end line, reuse of one Program across translations, the listing after a
 * refusal, and whether line strings are copied or moved in.
 */
#include "check_helpers.h"
#include "lang/translator.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// offendingLine counts from 0, so adding 1 prints the line number as a person reads it.
Program translated(const std::string& text, bool debug = false) {
    Program program;
    const Translation t = translateLines(program, splitLines(text), debug);
    // EXPECT rather than ASSERT, so the caller's checks still run and show which tables are off.
    EXPECT_TRUE(t.ok) << t.offendingLine + 1 << ": " << t.diagnostic;
    return program;
}

// Braced comments, including the one running across four lines, turn into blanks. Runs of spaces
// collapse and line ends are trimmed. The line after "конец" is left exactly as typed.
TEST(TranslatorTables, NormalisesLinesUpToTheEndOnly) {
    const Program p = translated("  программа  {x} тест\n"
                                 "\n"
                                 "начало\n"
                                 "  вверх   2  {идём}\n"
                                 "{ длинный\n"
                                 "комментарий\n"
                                 "} вниз 1 {\n"
                                 "}\n"
                                 "   влево   1\n"
                                 "конец\n"
                                 "  после   {конца}  ",
                                 false);
    // "} вниз 1 {" becomes "вниз 1": both the comment closing at its start and the one opening at
    // its end are removed.
    const std::vector<std::string> expected = {
        "программа тест",     "", "начало", "вверх 2", "", "", "вниз 1", "", "влево 1", "конец",
        "  после   {конца}  "};
    EXPECT_EQ(p.listing.size(), expected.size());
    for (size_t i = 0; i < expected.size() && i < p.listing.size(); ++i) {
        EXPECT_EQ(p.listing[i], expected[i]) << "line " << i;
    }
}

// Procedures are numbered from 1. startLine and endLine are the 0-based "процедура" and "конец
// процедуры" lines, and the main range runs from "начало" (8) to "конец" (10).
TEST(TranslatorTables, RecordsProceduresAndTheMainRange) {
    const Program p = translated("программа\n"
                                 "процедура шаг\n"
                                 "вверх 1\n"
                                 "конец процедуры\n"
                                 "процедура прыжок\n"
                                 "исполнить шаг\n"
                                 "исполнить прыжок\n"
                                 "конец процедуры\n"
                                 "начало\n"
                                 "исполнить прыжок\n"
                                 "конец");
    ASSERT_EQ(p.procCount, 2);
    EXPECT_EQ(p.procTable[1].name, "шаг");
    EXPECT_EQ(p.procTable[1].startLine, 1);
    EXPECT_EQ(p.procTable[1].endLine, 3);
    EXPECT_EQ(p.procTable[2].name, "прыжок");
    EXPECT_EQ(p.procTable[2].startLine, 4);
    EXPECT_EQ(p.procTable[2].endLine, 7);
    EXPECT_EQ(p.programStartLine, 8);
    EXPECT_EQ(p.programEndLine, 10);
    // Procedures and calls create no blocks.
    EXPECT_EQ(p.blockCount, 0);
}

TEST(TranslatorTables, RecordsEveryKindOfBlock) {
    const Program p = translated("начало\n"                                         // 0
                                 "повторить 3 раза\n"                               // 1
                                 "  пока вправо можно и кубик не синий повторять\n" // 2
                                 "    вправо 1\n"                                   // 3
                                 "  кц\n"                                           // 4
                                 "кц\n"                                             // 5
                                 "для i от 5 до 1 шаг -1 делать\n"                  // 6
                                 "  если кубик не синий или вниз нельзя то\n"       // 7
                                 "    вниз i\n"                                     // 8
                                 "  иначе\n"                                        // 9
                                 "  все\n"                                          // 10
                                 "кц\n"                                             // 11
                                 "если кубик красный то\n"                          // 12
                                 "все\n"                                            // 13
                                 "конец");
    // Blocks are numbered from 1 in the order their opening lines appear.
    ASSERT_EQ(p.blockCount, 5);
    struct Expected {
        int start, end, elseLine, connective, kind, cond1, cond2;
        std::string name;
    };
    // connective is 0 for a single condition, 1 for "и" and 2 for "или", and elseLine is 0 when no
    // "иначе" is written. The same condition text gets the same code: "кубик не синий" is 15 in
    // both block 2 and block 4.
    const Expected expected[] = {
        {1, 5, 0, 0, kRepeatLoop, 0, 0, ""},   {2, 4, 0, 1, kWhileLoop, 4, 15, ""},
        {6, 11, 0, 0, kForLoop, 0, 0, "i"},    {7, 10, 9, 2, kBranching, 15, 6, ""},
        {12, 13, 0, 0, kBranching, 12, 0, ""},
    };
    for (int i = 0; i < 5; ++i) {
        const TBlock& b = p.blockTable[i + 1];
        const Expected& e = expected[i];
        SCOPED_TRACE("block " + std::to_string(i + 1));
        EXPECT_EQ(b.startLine, e.start);
        EXPECT_EQ(b.endLine, e.end);
        EXPECT_EQ(b.elseLine, e.elseLine);
        EXPECT_EQ(b.connective, e.connective);
        EXPECT_EQ(b.blockKind, e.kind);
        EXPECT_EQ(b.cond1, e.cond1);
        EXPECT_EQ(b.cond2, e.cond2);
        EXPECT_EQ(b.loopName, e.name);
        // Translation leaves every loop's run-time counter at zero.
        EXPECT_EQ(b.loopValue, 0);
    }
}

TEST(TranslatorTables, RecordsChoiceBranches) {
    std::string text = "процедура п\nконец процедуры\nначало\n"; // lines 0..2
    for (int line = 3; line < 9; ++line) {
        text += "вверх 1\n";
    }
    text += "выбор цвета\n"             // 9
            "когда кубик синий:\n"      // 10
            "вверх 1\n\n"               // 11, 12
            "когда кубик не красный:\n" // 13
            "\n\n"                      // 14, 15
            "когда кубик желтый:\n"     // 16
            "вниз 1\n{x}\n"             // 17, 18
            "иначе\n"                   // 19
            "исполнить п\n"             // 20
            "все\n"                     // 21
            "выбор направления\n"       // 22
            "когда влево нельзя:\n"     // 23
            "все\n"                     // 24
            "конец";
    const Program p = translated(text);
    ASSERT_EQ(p.blockCount, 2);
    const TBlock& colour = p.blockTable[1];
    EXPECT_EQ(colour.blockKind, kChoice);
    EXPECT_EQ(colour.choiceKind(), 0);
    EXPECT_EQ(colour.branchCount(), 3);
    EXPECT_EQ(colour.startLine, 9);
    EXPECT_EQ(colour.elseLine, 19);
    EXPECT_EQ(colour.endLine, 21);
    // Branches are indexed from 1. line is the "когда" line and code the condition recorded for
    // it, and the blank and comment lines between branches change neither.
    EXPECT_EQ(colour.branches[1].line, 10);
    EXPECT_EQ(colour.branches[1].code, 11);
    EXPECT_EQ(colour.branches[2].line, 13);
    EXPECT_EQ(colour.branches[2].code, 16);
    EXPECT_EQ(colour.branches[3].line, 16);
    EXPECT_EQ(colour.branches[3].code, 9);
    // A zero line marks the first slot past the last branch.
    EXPECT_EQ(colour.branches[4].line, 0);

    const TBlock& direction = p.blockTable[2];
    // choiceKind is 0 for a colour choice and 1 for a direction choice, following the header word.
    EXPECT_EQ(direction.choiceKind(), 1);
    EXPECT_EQ(direction.branchCount(), 1);
    EXPECT_EQ(direction.branches[1].code, 8);
    EXPECT_EQ(direction.endLine, 24);
}

// The "когда" a limit check refuses is the last one written: the translation stops there, so a
// choice never holds more branches than its slots, however many lines follow.
TEST(TranslatorTables, ARefusedChoiceStaysInsideItsSlots) {
    Program program;
    const Translation t = translateLines(
        program,
        splitLines("начало\nвыбор направления\n" + repeatLine("когда вверх можно:", 12) + "все\nконец"),
        false);
    ASSERT_FALSE(t.ok);
    const TBlock& choice = program.blockTable[1];
    EXPECT_EQ(choice.branchCount(), kMaxBranches + 1);
    // branches keeps its fixed size of kBranchSlots + 1 even when too many "когда" lines are
    // written.
    ASSERT_EQ(choice.branches.size(), static_cast<size_t>(kBranchSlots + 1));
    EXPECT_EQ(choice.branches[kMaxBranches + 1].line, kMaxBranches + 2);
}

// One record a line says what the executor needs without reading the words again.
TEST(TranslatorTables, RecordsWhatEachLineIs) {
    // Expected block numbers are 1 for "для", 2 for "пока", 3 for "выбор" and 4 for "повторить".
    // procedure is 1 on the procedure's own bounds and on its call, and the line after "конец" is
    // NotRead. A When record carries its condition in cond1, and "кубик красный" is 12 here as in
    // RecordsEveryKindOfBlock.
    const Program p = translated("программа\n"                                      // 0
                                 "процедура шаг\n"                                  // 1
                                 "  влево 2-1 {назад}\n"                            // 2
                                 "конец процедуры\n"                                // 3
                                 "начало\n"                                         // 4
                                 "для i от 5 до 1 шаг -1 делать\n"                  // 5
                                 "  пока вниз можно или кубик не синий повторять\n" // 6
                                 "    исполнить шаг\n"                              // 7
                                 "  кц\n"                                           // 8
                                 "  { пояснение }\n"                                // 9
                                 "  выбор цвета\n"                                  // 10
                                 "  когда кубик красный:\n"                         // 11
                                 "    повторить i раз\n"                            // 12
                                 "    кц\n"                                         // 13
                                 "  иначе\n"                                        // 14
                                 "  все\n"                                          // 15
                                 "кц\n"                                             // 16
                                 "конец\n"                                          // 17
                                 "вверх 1");                                        // 18
    using K = LineKind;
    using S = Statement;
    struct Expected {
        LineKind kind;
        Statement statement;
        char direction;
        int cond1, connective, cond2, block, procedure;
    };
    const Expected expected[] = {
        {K::Header, S::None, 0, 0, 0, 0, 0, 0},       {K::ProcedureStart, S::None, 0, 0, 0, 0, 0, 1},
        {K::Statement, S::Move, 'l', 0, 0, 0, 0, 0},  {K::ProcedureEnd, S::None, 0, 0, 0, 0, 0, 1},
        {K::ProgramStart, S::None, 0, 0, 0, 0, 0, 0}, {K::Statement, S::For, 0, 0, 0, 0, 1, 0},
        {K::Statement, S::While, 0, 2, 2, 15, 2, 0},  {K::Statement, S::Call, 0, 0, 0, 0, 0, 1},
        {K::BlockEnd, S::None, 0, 0, 0, 0, 2, 0},     {K::Blank, S::None, 0, 0, 0, 0, 0, 0},
        {K::Statement, S::Choice, 0, 0, 0, 0, 3, 0},  {K::When, S::None, 0, 12, 0, 0, 3, 0},
        {K::Statement, S::Repeat, 0, 0, 0, 0, 4, 0},  {K::BlockEnd, S::None, 0, 0, 0, 0, 4, 0},
        {K::Else, S::None, 0, 0, 0, 0, 3, 0},         {K::BlockEnd, S::None, 0, 0, 0, 0, 3, 0},
        {K::BlockEnd, S::None, 0, 0, 0, 0, 1, 0},     {K::ProgramEnd, S::None, 0, 0, 0, 0, 0, 0},
        {K::NotRead, S::None, 0, 0, 0, 0, 0, 0},
    };
    ASSERT_EQ(p.lines.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const LineRecord& r = p.lines[i];
        const Expected& e = expected[i];
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_EQ(r.kind, e.kind);
        EXPECT_EQ(r.statement, e.statement);
        EXPECT_EQ(r.direction, e.direction);
        EXPECT_EQ(r.cond1, e.cond1);
        EXPECT_EQ(r.connective, e.connective);
        EXPECT_EQ(r.cond2, e.cond2);
        EXPECT_EQ(r.block, e.block);
        EXPECT_EQ(r.procedure, e.procedure);
    }
    // The expressions: the move's two terms, the loop's start, limit and step, the repeat's parameter.
    const auto terms = [&p](int line, int which) {
        std::string text;
        for (const ExpressionTerm& t : p.expressionTerms(p.lines[static_cast<size_t>(line)], which)) {
            text += (t.minus ? "-" : "+") +
                    (t.block != 0 ? "b" + std::to_string(t.block) : std::to_string(t.number));
        }
        return text;
    };
    EXPECT_EQ(terms(2, 0), "+2-1");
    // kForStart, kForLimit and kForStep select which of the "для" line's three expressions to
    // read.
    EXPECT_EQ(terms(5, kForStart), "+5");
    EXPECT_EQ(terms(5, kForLimit), "+1");
    EXPECT_EQ(terms(5, kForStep), "-1");
    EXPECT_EQ(terms(12, 0), "+b1");
    EXPECT_EQ(terms(12, 1), "") << "a repeat has one expression";
}

TEST(TranslatorTables, DebugEndBecomesTheMainEnd) {
    const Program p = translated("начало\nвверх 1", true);
    EXPECT_EQ(p.listing.size(), 3u);
    EXPECT_EQ(p.programEndLine, 2);
}

// The first translation fills block 1 (a "для") and block 2 (a choice with one branch), and
// loopValue is then set by hand. The second program has only one block, yet both the reused block
// 1 and the leftover block 2 are expected to read as empty.
TEST(TranslatorTables, ANewTranslationStartsFromCleanTables) {
    Program program;
    translateLines(
        program,
        splitLines("начало\nдля i от 1 до 2 шаг 1 делать\nвыбор цвета\nкогда кубик синий:\nвсе\nкц\nконец"),
        false);
    program.blockTable[1].loopValue = 7;
    const Translation t = translateLines(program, splitLines("начало\nповторить 2 раз\nкц\nконец"), false);
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(program.blockCount, 1);
    EXPECT_EQ(program.blockTable[1].loopValue, 0);
    EXPECT_EQ(program.blockTable[1].loopName, "");
    EXPECT_EQ(program.blockTable[2].branches[1].line, 0);
    EXPECT_EQ(program.blockTable[2].startLine, 0);
}

// The listing after a refusal: the first two lines are cleaned, and the third is kept byte for
// byte with its spaces and comment.
TEST(TranslatorTables, FailureKeepsLinesBelowTheFaultAsTyped) {
    Program program;
    const Translation t = translateLines(program, splitLines("  начало  \nВверх  2\n  вниз  1  {x}"), false);
    ASSERT_FALSE(t.ok);
    EXPECT_EQ(program.listing[0], "начало");
    EXPECT_EQ(program.listing[1], "Вверх 2");
    EXPECT_EQ(program.listing[2], "  вниз  1  {x}");
}

// Held lines are copied in: the copies keep their room, so translating the same program again
// writes into the strings already there and cleans them to the same text. Lines moved in give back
// the room their cleaning freed, since the listing is then the program's only copy.
TEST(TranslatorTables, CopiedLinesKeepTheirRoomAndMovedLinesGiveItBack) {
    // The 200-byte comment makes the raw line far longer than its cleaned text, so the string's
    // capacity shows whether the raw room was kept.
    const std::string longComment = "    вверх 1+1+1+1+1+1 {" + std::string(200, 'x') + "}";
    const std::vector<std::string> lines = {"начало", longComment, "конец"};
    Program program;
    ASSERT_TRUE(translateLines(program, lines, false).ok);
    // The buffer address is saved to check that the second translation writes into the same
    // string.
    const char* room = program.listing[1].data();
    EXPECT_EQ(program.listing[1], "вверх 1+1+1+1+1+1");
    ASSERT_TRUE(translateLines(program, lines, false).ok);
    EXPECT_EQ(program.listing[1], "вверх 1+1+1+1+1+1");
    EXPECT_EQ(program.listing[1].data(), room) << "the second translation reuses the line's room";
    EXPECT_GE(program.listing[1].capacity(), longComment.size());
    EXPECT_EQ(program.programEndLine, 2);

    Program moved;
    // The temporary vector is an rvalue, so the lines are moved in. The cleaned line is then
    // expected to hold less room than the raw one needed.
    ASSERT_TRUE(translateLines(moved, std::vector<std::string>(lines), false).ok);
    EXPECT_EQ(moved.listing[1], "вверх 1+1+1+1+1+1");
    EXPECT_LT(moved.listing[1].capacity(), longComment.size());
}

} // namespace
} // namespace kuzbrik::testing
