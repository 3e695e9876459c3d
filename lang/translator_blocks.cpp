// Checks of the lines that open, split and close blocks: loops, branchings and choices.
#include "lang/conditions.h"
#include "lang/diagnostics.h"
#include "lang/normalize.h"
#include "lang/translator_pass.h"
#include "lang/words.h"

namespace kuzbrik {
namespace {

bool hasSignOrDigit(std::string_view name) {
    return name.find_first_of("+-0123456789") != std::string_view::npos;
}

} // namespace

TBlock& TranslatorPass::openNewBlock() {
    ++program_.blockCount;
    openBlocks_.push_back(program_.blockCount);
    return program_.blockTable[static_cast<size_t>(program_.blockCount)];
}

// The highest-numbered block still open; blocks nest, so it is the last one opened.
TBlock* TranslatorPass::innermostOpenBlock() {
    return openBlocks_.empty() ? nullptr : &program_.blockTable[static_cast<size_t>(openBlocks_.back())];
}

void TranslatorPass::closeInnermostBlock() {
    program_.blockTable[static_cast<size_t>(openBlocks_.back())].endLine = index_;
    openBlocks_.pop_back();
}

// Code of the condition that starts at word firstWord: two words, or three for "кубик не" and a colour.
int TranslatorPass::readCondition(std::string_view line, int firstWord) {
    const std::string_view first = wordAt(line, firstWord);
    const std::string_view second = wordAt(line, firstWord + 1);
    if (first == "кубик" && second == "не") {
        return negatedCubeConditionCode(wordAt(line, firstWord + 2));
    }
    return twoWordConditionCode(first, second);
}

// "пока" <condition> "повторять" and "если" <condition> "то", with one or two conditions.
void TranslatorPass::conditionalBlock(std::string_view line, bool isWhile) {
    if (!insideFrame()) {
        return fail(diagnostics::kOutsideProgram);
    }
    TBlock& block = program_.blockTable[static_cast<size_t>(program_.blockCount + 1)];
    block.startLine = index_;
    block.blockKind = isWhile ? kWhileLoop : kBranching;
    const std::string_view terminator = isWhile ? "повторять" : "то";
    const int words = wordCount(line);

    block.cond1 = readCondition(line, 2);
    if (block.cond1 == kNoCondition) {
        fail(diagnostics::kBadFormat);
    }
    int t = conditionWordCount(block.cond1) - 2;
    const bool simple = wordAt(line, t + 4) == terminator && words == t + 4;
    if (!simple) {
        const std::string_view connective = wordAt(line, t + 4);
        if (connective != "и" && connective != "или") {
            fail(diagnostics::kBadFormat);
        } else {
            block.connective = connective == "и" ? kAnd : kOr;
            block.cond2 = readCondition(line, t + 5);
            if (block.cond2 == kNoCondition) {
                fail(diagnostics::kBadFormat);
            }
            t += conditionWordCount(block.cond2) - 2;
            if (wordAt(line, t + 7) != terminator || words != t + 7) {
                fail(diagnostics::kBadFormat);
            }
        }
    }
    openNewBlock();
    if (program_.blockCount > kMaxBlocks) {
        fail(diagnostics::kTooManyLoops);
    }
}

void TranslatorPass::repeatBlock(std::string_view line) {
    if (!insideFrame()) {
        return fail(diagnostics::kOutsideProgramBlock);
    }
    if (!isExpression(wordAt(line, 2), program_) || wordCount(line) != 3) {
        return fail(diagnostics::kBadFormat);
    }
    const std::string_view ending = wordAt(line, 3);
    if (ending != "раз" && ending != "раза") {
        fail(diagnostics::kBadFormat);
    }
    TBlock& block = openNewBlock();
    block.blockKind = kRepeatLoop;
    block.startLine = index_;
    if (program_.blockCount > kMaxBlocks) {
        fail(diagnostics::kTooManyLoops);
    }
}

void TranslatorPass::elseLine() {
    if (!insideFrame()) {
        return fail(diagnostics::kOutsideProgram);
    }
    TBlock* open = innermostOpenBlock();
    if (open == nullptr || open->isLoop()) {
        return fail(diagnostics::kElseOutsideBranching);
    }
    if (open->elseLine != 0) {
        return fail(diagnostics::kSecondElse);
    }
    open->elseLine = index_;
}

// "для" <name> "от" <e1> "до" <e2> "шаг" <e3> "делать"
void TranslatorPass::forBlock(std::string_view line) {
    if (!insideFrame()) {
        return fail(diagnostics::kOutsideProgram);
    }
    TBlock& block = openNewBlock();
    const std::string_view name = wordAt(line, 2);
    if (hasSignOrDigit(name)) {
        fail(diagnostics::kBadVariableName);
    }
    block.loopName.clear(); // the loop's own parameter is not usable in its bounds
    if (program_.blockCount > kMaxBlocks) {
        fail(diagnostics::kTooManyLoops);
    }
    const bool wellFormed =
        wordAt(line, 3) == "от" && wordAt(line, 5) == "до" && wordAt(line, 7) == "шаг" &&
        wordAt(line, 9) == "делать" && wordCount(line) == 9 && isExpression(wordAt(line, 4), program_) &&
        isExpression(wordAt(line, 6), program_) && isExpression(wordAt(line, 8), program_);
    if (!wellFormed) {
        fail(diagnostics::kBadFormat);
    }
    block.blockKind = kForLoop;
    block.loopName = std::string(name);
    block.startLine = index_;
}

void TranslatorPass::choiceBlock(std::string_view line) {
    if (!insideFrame()) {
        return fail(diagnostics::kOutsideProgram);
    }
    TBlock& block = openNewBlock();
    if (program_.blockCount > kMaxBlocks) {
        fail(diagnostics::kTooManyBranchings);
    }
    const std::string_view kind = wordAt(line, 2);
    if (kind == "цвета") {
        block.setChoiceKind(kColourChoice);
    } else if (kind == "направления") {
        block.setChoiceKind(kDirectionChoice);
    } else {
        fail(diagnostics::kBadFormat);
    }
    if (wordCount(line) != 2) {
        fail(diagnostics::kBadFormat);
    }
    checkFirstWhenAfterChoice();
    block.blockKind = kChoice;
    block.startLine = index_;
}

// The first line after "выбор" that is not blank must begin with "когда". It is judged as copied from
// the editor, not yet cleaned: a comment or a tab there is text. When it does not begin so, that line
// becomes the offending one.
void TranslatorPass::checkFirstWhenAfterChoice() {
    const auto& listing = program_.listing;
    for (size_t next = static_cast<size_t>(index_) + 1; next < listing.size(); ++next) {
        const std::string_view text = withoutLeadingBlanks(listing[next]);
        if (text.empty()) {
            continue;
        }
        if (wordAt(text, 1) != "когда") {
            index_ = static_cast<int>(next);
            fail(diagnostics::kChoiceWithoutWhen);
        }
        return;
    }
    fail(diagnostics::kChoiceWithoutWhen); // nothing follows: the "выбор" line itself is marked
}

void TranslatorPass::whenLine(std::string_view line) {
    if (!insideFrame()) {
        return fail(diagnostics::kOutsideProgram);
    }
    TBlock* choice = innermostOpenBlock();
    if (choice == nullptr || choice->blockKind != kChoice || choice->elseLine != 0) {
        return fail(diagnostics::kWhenOutsideChoice);
    }
    if (choice->branchCount() >= kMaxBranches) {
        fail(diagnostics::kTooManyWhens);
    }
    const int branch = choice->addBranch();
    const int code = choice->choiceKind() == kColourChoice
                         ? choiceCubeCode(wordAt(line, 2), wordAt(line, 3), wordAt(line, 4))
                         : choiceDirectionCode(wordAt(line, 2), wordAt(line, 3));
    if (code == kNoCondition) {
        fail(diagnostics::kBadFormat);
    }
    choice->branches[static_cast<size_t>(branch)] = Branch{index_, code};
    const int expectedWords = 1 + conditionWordCount(code);
    if (wordCount(line) != expectedWords) {
        fail(diagnostics::kBadFormat);
    }
}

// "кц" closes the innermost open loop and "все" the innermost open branching or choice.
void TranslatorPass::closeBlock(std::string_view line, bool closesLoop) {
    if (!insideFrame()) {
        return fail(diagnostics::kOutsideProgram);
    }
    if (wordCount(line) != 1) {
        fail(diagnostics::kBadFormat);
    }
    const TBlock* open = innermostOpenBlock();
    if (open == nullptr) {
        return fail(closesLoop ? diagnostics::kNoLoopToClose : diagnostics::kNoBranchingToClose);
    }
    if (open->isLoop() != closesLoop) {
        return fail(closesLoop ? diagnostics::kBranchingEndsWithVse : diagnostics::kLoopEndsWithKc);
    }
    closeInnermostBlock();
}

} // namespace kuzbrik
