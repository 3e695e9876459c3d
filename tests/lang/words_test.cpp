#include "lang/line_reader.h"
#include "lang/normalize.h"
#include "lang/program.h"
#include "lang/words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kuzbrik::testing {
namespace {

TEST(Words, CountsBlanksPlusOne) {
    const std::pair<std::string, int> cases[] = {
        {"", 1}, {"вверх 2", 2}, {" вверх", 2}, {"a  b", 3}, {"a ", 2}, {"a\tb", 1},
    };
    for (const auto& [text, count] : cases) {
        EXPECT_EQ(wordCount(text), count) << text;
    }
}

TEST(Words, TakesTheNthWordOrTheMissingMark) {
    struct Case {
        std::string text;
        int n;
        std::string word;
    };
    const Case cases[] = {
        {"для i от 1", 3, "от"},
        {"для i от 1", 4, "1"},
        {"для i от 1", 5, "!!!"},
        {"", 1, ""},
        {"", 2, "!!!"},
        {"a  b", 2, ""},
        {"a  b", 3, "b"},
        {" a", 1, ""},
        {"a ", 2, ""},
        {"вверх\t2", 1, "вверх\t2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wordAt(c.text, c.n), c.word) << c.text << " #" << c.n;
    }
}

// The translator reads lines with the cursor where it used to count word positions: both must agree,
// past the last word too.
TEST(Words, CursorWalksTheWordsAsTheyAreCounted) {
    for (const std::string text : {"", "вверх", "для i от 1", "a  b", " a", "a ", "вверх\t2 !!!"}) {
        WordCursor cursor(text);
        const int count = wordCount(text);
        for (int n = 1; n <= count + 2; ++n) {
            EXPECT_EQ(cursor.peek(), wordAt(text, n)) << text << " #" << n;
            EXPECT_EQ(cursor.next(), wordAt(text, n)) << text << " #" << n;
            EXPECT_EQ(cursor.atEnd(), n >= count) << text << " #" << n;
        }
    }
}

// The one reader of a line's words: what the translator keeps of a line is its words one blank apart.
TEST(LineReader, FindsTheWordsAroundComments) {
    struct Case {
        std::string line;
        bool inCommentBefore;
        std::vector<std::string_view> words;
        bool inCommentAfter;
    };
    const Case cases[] = {
        {"  вверх   2 ", false, {"вверх", "2"}, false},
        {"вверх{шаг}2", false, {"вверх", "2"}, false},
        {"кц{ конец", false, {"кц"}, true},
        {"всё} кц", true, {"кц"}, false},
        {"вверх 1", true, {}, true},
        {"} конец", false, {"}", "конец"}, false},
        {"{a}{b} вниз\t1", false, {"вниз\t1"}, false},
        {"", false, {}, false},
    };
    for (const Case& c : cases) {
        bool inComment = c.inCommentBefore;
        EXPECT_EQ(lineWords(c.line, inComment), c.words) << c.line;
        EXPECT_EQ(inComment, c.inCommentAfter) << c.line;
        std::string joined;
        for (const std::string_view word : c.words) {
            joined += (joined.empty() ? "" : " ") + std::string(word);
        }
        inComment = c.inCommentBefore;
        EXPECT_EQ(normalizeLine(c.line, inComment), joined) << c.line;
    }
}

class ExpressionTest : public ::testing::Test {
protected:
    // Opens a "для" block with this parameter, as the translator leaves it inside the loop.
    void openLoop(const std::string& name) {
        TBlock& block = program_.blockTable[++program_.blockCount];
        block.blockKind = kForLoop;
        block.loopName = name;
        block.startLine = program_.blockCount;
    }
    // Whether the word is read as an expression; a refused word leaves no terms behind.
    bool isExpression(std::string_view word) {
        std::vector<ExpressionTerm> terms(1); // one term already there, as in a program's pool
        const bool read = readExpression(word, program_, terms);
        EXPECT_TRUE(read || terms.size() == 1) << word;
        return read;
    }
    Program program_;
};

TEST_F(ExpressionTest, AcceptsSignedSumsOfLiterals) {
    const std::pair<std::string, bool> cases[] = {
        {"7", true},    {"007", true},   {"-7", true},
        {"+7", true},   {"2+3-1", true}, {"99999999999999999999", true},
        {"2+", false},  {"-", false},    {"2--3", false},
        {"+-2", false}, {"2*3", false},  {"2a", false},
        {"(2)", false}, {"!!!", false},  {"n", false},
        {"n+1", false},
    };
    for (const auto& [word, expected] : cases) {
        EXPECT_EQ(isExpression(word), expected) << word;
    }
}

TEST_F(ExpressionTest, AcceptsOpenLoopParametersOnly) {
    openLoop("n");
    openLoop("k");
    EXPECT_TRUE(isExpression("n+1"));
    EXPECT_TRUE(isExpression("k-n+10"));
    EXPECT_TRUE(isExpression("-n"));
    EXPECT_FALSE(isExpression("n1")) << "digits are part of the name";
    EXPECT_FALSE(isExpression("m"));
    program_.blockTable[2].endLine = 9; // the loop of k is closed
    EXPECT_FALSE(isExpression("k"));
    EXPECT_TRUE(isExpression("n"));
}

// Each term is read once for the executor: numbers with their values and signs, names resolved to the
// outermost open loop of that name, numbers past 32 bits marked, the last term of the word marked.
TEST_F(ExpressionTest, ReadsTermsWithTheirBlocks) {
    openLoop("i");
    openLoop("n");
    openLoop("i"); // nested in the first: a name belongs to the outer one
    struct Case {
        std::string word;
        std::vector<ExpressionTerm> terms;
    };
    const Case cases[] = {
        {"-7", {{7, 0, true, false, true}}},
        {"i-n+007", {{0, 1, false, false, false}, {0, 2, true, false, false}, {7, 0, false, false, true}}},
        {"+i-i", {{0, 1, false, false, false}, {0, 1, true, false, true}}},
        {"2147483647-2147483648", {{2147483647, 0, false, false, false}, {0, 0, true, true, true}}},
    };
    for (const Case& c : cases) {
        std::vector<ExpressionTerm> terms;
        ASSERT_TRUE(readExpression(c.word, program_, terms)) << c.word;
        EXPECT_EQ(terms, c.terms) << c.word;
    }
    program_.blockTable[1].endLine = 9; // the outer i is closed: the inner one is the only open
    std::vector<ExpressionTerm> terms;
    ASSERT_TRUE(readExpression("i", program_, terms));
    EXPECT_EQ(terms.front().block, 3);
}

} // namespace
} // namespace kuzbrik::testing
