// Every example an explanation shows is a line that works: put in the pupil's program in place of
// the faulty line, the program translates. Checked over many random programs, each with one line
// spoiled the way pupils spoil lines.
#include "exec/explanations.h"
#include "faulty_line.h"
#include "lang/translator.h"
#include "random_program.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// The quoted pieces of the text that are whole lines: more than one word, no "…" standing for the
// rest. Single words («кц», «раз») are words, not lines.
std::vector<std::string> exampleLines(const std::string& text) {
    std::vector<std::string> examples;
    const std::string open = "«";
    const std::string close = "»";
    for (size_t start = text.find(open); start != std::string::npos; start = text.find(open, start + 1)) {
        const size_t end = text.find(close, start);
        if (end == std::string::npos) {
            break;
        }
        const std::string piece = text.substr(start + open.size(), end - start - open.size());
        if (piece.find(' ') != std::string::npos && piece.find("…") == std::string::npos &&
            piece.find('{') == std::string::npos) {
            examples.push_back(piece);
        }
    }
    return examples;
}

std::vector<std::string> describedProcedures(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        const std::vector<std::string> words = splitWords(line);
        if (words.size() == 2 && words[0] == "процедура") {
            names.push_back(words[1]);
        }
    }
    return names;
}

bool translates(const std::vector<std::string>& lines) {
    Program program;
    return translateLines(program, lines, false).ok;
}

TEST(ExplanationExamples, TranslateInPlaceOfTheFaultyLine) {
    int explained = 0;
    int examples = 0;
    for (std::uint32_t seed = 1; seed <= 4000; ++seed) {
        std::vector<std::string> lines = RandomProgram(seed).generate(0);
        if (!translates(lines) || lines.size() < 3) {
            continue;
        }
        FaultyLine faulty(seed);
        const size_t at = 1 + seed % (lines.size() - 2);
        const std::string original = lines[at];
        lines[at] = faulty.spoil(original, describedProcedures(lines));
        Program program;
        const Translation translation = translateLines(program, lines, false);
        if (translation.ok || translation.offendingLine != static_cast<int>(at)) {
            continue;
        }
        ++explained;
        const std::string text = explain(translation.message, {lines, translation.offendingLine, nullptr});
        ASSERT_FALSE(text.empty()) << lines[at];
        for (const std::string& example : exampleLines(text)) {
            ++examples;
            std::vector<std::string> fixed = lines;
            fixed[at] = example;
            EXPECT_TRUE(translates(fixed)) << "seed " << seed << ": «" << lines[at] << "» → «" << example
                                           << "» (" << translation.diagnostic << ")\n"
                                           << text;
        }
    }
    EXPECT_GT(explained, 500);
    EXPECT_GT(examples, 300);
}

// The mistakes that led pupils astray, each in a program of its own.
TEST(ExplanationExamples, CountsThatAreNoNumbersGetANumber) {
    const char* const counts[] = {"2*3", "1.5", "(2)", "3,", "2a", "1,5", "3;"};
    for (const char* count : counts) {
        const std::vector<std::string> lines{"начало", std::string("вверх ") + count, "конец"};
        Program program;
        const Translation translation = translateLines(program, lines, false);
        ASSERT_FALSE(translation.ok) << count;
        const std::string text = explain(translation.message, {lines, 1, nullptr});
        EXPECT_EQ(text.find("для "), std::string::npos) << "no loop variable: " << text;
        const std::vector<std::string> shown = exampleLines(text);
        ASSERT_FALSE(shown.empty()) << text;
        for (const std::string& example : shown) {
            EXPECT_TRUE(translates({"начало", example, "конец"})) << count << " → " << example;
        }
    }
    const std::vector<std::string> product{"начало", "вверх 2*3", "конец"};
    EXPECT_NE(explain(MessageId::BadFormat, {product, 1, nullptr}).find("«вверх 6»"), std::string::npos);
}

} // namespace
} // namespace kuzbrik::testing
