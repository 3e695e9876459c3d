/*
 * Tests the syntax highlighter and the table of language words. Each HighlightCase gives
 * highlightLine one line and whether a brace comment was open before it. The test compares the
 * returned spans, then the comment flag that highlightLine updated through its reference argument,
 * so a comment can carry over into the next line. A separate test checks word lookup and that the
 * word table holds no duplicates.
 */
#include "case_name.h"
#include "lang/highlight.h"
#include "lang/language_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kuzbrik::testing {
namespace {

using K = HighlightKind;

// Each span is a start, a length and a kind. The two flags hold whether a comment is open going
// into the line and coming out of it.
struct HighlightCase {
    const char* name;
    std::string line;
    bool inCommentBefore;
    std::vector<HighlightSpan> spans;
    bool inCommentAfter;
};

class Highlight : public ::testing::TestWithParam<HighlightCase> {};

// Example: in "  вправо 3" the keyword starts after two spaces at unit 2 with length 6, and the
// digit sits at 2+6+1 = 9. A capitalised word is no keyword, a name containing digits is no
// number, and a lone closing brace outside a comment is plain text. The emoji takes units 0 and 1,
// so the keyword after the space starts at 3.
TEST_P(Highlight, GivesTheSpansOfTheLine) {
    // The flag is copied out of the parameter because highlightLine changes it in place.
    bool inComment = GetParam().inCommentBefore;
    EXPECT_EQ(highlightLine(GetParam().line, inComment), GetParam().spans);
    EXPECT_EQ(inComment, GetParam().inCommentAfter);
}

// Positions count UTF-16 units: every Cyrillic letter is one.
INSTANTIATE_TEST_SUITE_P(
    Lines, Highlight,
    ::testing::Values(
        HighlightCase{"Move", "  вправо 3", false, {{2, 6, K::Keyword}, {9, 1, K::Number}}, false},
        HighlightCase{"CapitalIsNoKeyword", "Вверх 7", false, {{6, 1, K::Number}}, false},
        HighlightCase{"TabGlued", "\tвверх 2", false, {{7, 1, K::Number}}, false},
        HighlightCase{"Loop",
                      "повторить 12 раз",
                      false,
                      {{0, 9, K::Keyword}, {10, 2, K::Number}, {13, 3, K::Keyword}},
                      false},
        HighlightCase{"ConditionWithColon",
                      "когда вверх можно:",
                      false,
                      {{0, 5, K::Keyword}, {6, 5, K::Keyword}, {12, 5, K::Keyword}},
                      false},
        HighlightCase{
            "ExpressionTerms", "вниз к+10-n", false, {{0, 4, K::Keyword}, {7, 2, K::Number}}, false},
        HighlightCase{
            "NameWithDigitIsNoNumber", "для i1 от", false, {{0, 3, K::Keyword}, {7, 2, K::Keyword}}, false},
        HighlightCase{"ProcedureNames",
                      "процедура Змейка",
                      false,
                      {{0, 9, K::Keyword}, {10, 6, K::ProcedureName}},
                      false},
        HighlightCase{"CallNamesAKeywordLikeName",
                      "исполнить вверх",
                      false,
                      {{0, 9, K::Keyword}, {10, 5, K::ProcedureName}},
                      false},
        HighlightCase{"CommentInside",
                      "вверх {шаг} 1",
                      false,
                      {{0, 5, K::Keyword}, {6, 5, K::Comment}, {12, 1, K::Number}},
                      false},
        HighlightCase{
            "CommentGluedToAWord", "кц{конец}", false, {{0, 2, K::Keyword}, {2, 7, K::Comment}}, false},
        HighlightCase{
            "CommentOpensAndStaysOpen", "начало {до", false, {{0, 6, K::Keyword}, {7, 3, K::Comment}}, true},
        HighlightCase{
            "CommentClosesOnTheNextLine", "всё} кц", true, {{0, 4, K::Comment}, {5, 2, K::Keyword}}, false},
        HighlightCase{"WholeLineInAComment", "вверх 1", true, {{0, 7, K::Comment}}, true},
        HighlightCase{"LoneClosingBraceIsText", "} конец", false, {{2, 5, K::Keyword}}, false},
        HighlightCase{"EmptyLine", "", false, {}, false},
        HighlightCase{"AstralCharacterTakesTwoUnits", "😀 вверх", false, {{3, 5, K::Keyword}}, false}),
    CaseName());

// The table holds every statement word with its kind, and nothing twice.
TEST(LanguageWords, StatementWordsAndTheirKinds) {
    // statementOf maps a word to its statement kind, and "начало" yields None.
    EXPECT_EQ(statementOf("вверх"), Statement::Move);
    EXPECT_EQ(findLanguageWord("вправо")->direction, 'r');
    EXPECT_EQ(statementOf("исполнить"), Statement::Call);
    EXPECT_EQ(statementOf("пока"), Statement::While);
    EXPECT_EQ(statementOf("выбор"), Statement::Choice);
    EXPECT_EQ(statementOf("начало"), Statement::None);
    // Lookup is case-sensitive: the capitalised form of a statement word is not found.
    EXPECT_EQ(findLanguageWord("Вверх"), nullptr);
    EXPECT_EQ(findLanguageWord("жёлтый"), nullptr);
    // Quadratic scan: each word must match exactly one entry, itself. A word has the Statement
    // role exactly when it carries a statement other than None.
    for (const LanguageWord& a : languageWords()) {
        int seen = 0;
        for (const LanguageWord& b : languageWords()) {
            seen += a.text == b.text ? 1 : 0;
        }
        EXPECT_EQ(seen, 1) << a.text;
        EXPECT_EQ(a.role == WordRole::Statement, a.statement != Statement::None) << a.text;
    }
}

} // namespace
} // namespace kuzbrik::testing
