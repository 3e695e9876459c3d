// Checks of the lines that open, split and close blocks: loops, branchings and choices.
#include "lang/conditions.h"
#include "lang/messages.h"
#include "lang/normalize.h"
#include "lang/translator_pass.h"
#include "lang/words.h"

namespace kuzbrik {
namespace {

bool hasSignOrDigit(std::string_view name) {
    return name.find_first_of("+-0123456789") != std::string_view::npos;
}

// <условие>: two words, or three for "кубик не <цвет>". Reads the words of the condition and gives
// its code; a condition that is none takes two words.
int readCondition(WordCursor& words) {
    const std::string_view first = words.next();
    const std::string_view second = words.next();
    if (first == "кубик" && second == "не") {
        const int code = negatedCubeConditionCode(words.peek());
        words.skip(conditionWordCount(code) - 2);
        return code;
    }
    return twoWordConditionCode(first, second);
}

// Whether the next word is the last one and is `terminator`.
bool endsWith(WordCursor& words, std::string_view terminator) {
    return words.next() == terminator && words.atEnd();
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

// пока <условие> [и|или <условие>] повторять ... кц
// если <условие> [и|или <условие>] то ... [иначе ...] все
void TranslatorPass::conditionalBlock(std::string_view line, bool isWhile) {
    if (!insideFrame()) {
        return fail(MessageId::OutsideProgram);
    }
    TBlock& block = program_.blockTable[static_cast<size_t>(program_.blockCount + 1)];
    block.startLine = index_;
    block.blockKind = isWhile ? kWhileLoop : kBranching;
    const std::string_view terminator = isWhile ? "повторять" : "то";
    WordCursor words(line);
    words.skip(1);
    block.cond1 = readCondition(words);
    if (block.cond1 == kNoCondition) {
        fail(MessageId::BadFormat);
    }
    const std::string_view afterFirst = words.next();
    if (afterFirst != terminator || !words.atEnd()) {
        if (afterFirst != "и" && afterFirst != "или") {
            fail(MessageId::BadFormat);
        } else {
            block.connective = afterFirst == "и" ? kAnd : kOr;
            block.cond2 = readCondition(words);
            if (block.cond2 == kNoCondition) {
                fail(MessageId::BadFormat);
            }
            if (!endsWith(words, terminator)) {
                fail(MessageId::BadFormat);
            }
        }
    }
    openNewBlock();
    recordBlock(program_.blockCount);
    recordCondition(block);
    if (program_.blockCount > kMaxBlocks) {
        fail(MessageId::TooManyLoops);
    }
}

// повторить <выражение> раз|раза ... кц
void TranslatorPass::repeatBlock(std::string_view line) {
    if (!insideFrame()) {
        return fail(MessageId::OutsideProgramBlock);
    }
    if (!readLineExpression(wordAt(line, 2)) || wordCount(line) != 3) {
        return fail(MessageId::BadFormat);
    }
    const std::string_view ending = wordAt(line, 3);
    if (ending != "раз" && ending != "раза") {
        fail(MessageId::BadFormat);
    }
    TBlock& block = openNewBlock();
    recordBlock(program_.blockCount);
    block.blockKind = kRepeatLoop;
    block.startLine = index_;
    if (program_.blockCount > kMaxBlocks) {
        fail(MessageId::TooManyLoops);
    }
}

// иначе: splits the innermost open "если" or "выбор"
void TranslatorPass::elseLine() {
    if (!insideFrame()) {
        return fail(MessageId::OutsideProgram);
    }
    TBlock* open = innermostOpenBlock();
    if (open == nullptr || open->isLoop()) {
        return fail(MessageId::ElseOutsideBranching);
    }
    if (open->elseLine != 0) {
        return fail(MessageId::SecondElse);
    }
    open->elseLine = index_;
    recordBlock(openBlocks_.back());
}

// для <имя> от <выражение> до <выражение> шаг <выражение> делать ... кц
void TranslatorPass::forBlock(std::string_view line) {
    if (!insideFrame()) {
        return fail(MessageId::OutsideProgram);
    }
    TBlock& block = openNewBlock();
    recordBlock(program_.blockCount);
    WordCursor words(line);
    words.skip(1);
    const std::string_view name = words.next();
    if (hasSignOrDigit(name)) {
        fail(MessageId::BadVariableName);
    }
    block.loopName.clear(); // the loop's own parameter is not usable in its bounds
    if (program_.blockCount > kMaxBlocks) {
        fail(MessageId::TooManyLoops);
    }
    if (!readForRange(words)) {
        fail(MessageId::BadFormat);
    }
    block.blockKind = kForLoop;
    block.loopName = std::string(name);
    block.startLine = index_;
}

// от <выражение> до <выражение> шаг <выражение> делать, the end of a "для" line.
// The three expressions become the line's, in the order kForStart, kForLimit, kForStep.
bool TranslatorPass::readForRange(WordCursor& words) {
    for (const std::string_view keyword : {"от", "до", "шаг"}) {
        if (words.next() != keyword || !readLineExpression(words.next())) {
            return false;
        }
    }
    return endsWith(words, "делать");
}

// выбор цвета|направления, then "когда" lines, [иначе ...] все
void TranslatorPass::choiceBlock(std::string_view line) {
    if (!insideFrame()) {
        return fail(MessageId::OutsideProgram);
    }
    TBlock& block = openNewBlock();
    recordBlock(program_.blockCount);
    if (program_.blockCount > kMaxBlocks) {
        fail(MessageId::TooManyBranchings);
    }
    const std::string_view kind = wordAt(line, 2);
    if (kind == "цвета") {
        block.setChoiceKind(kColourChoice);
    } else if (kind == "направления") {
        block.setChoiceKind(kDirectionChoice);
    } else {
        fail(MessageId::BadFormat);
    }
    if (wordCount(line) != 2) {
        fail(MessageId::BadFormat);
    }
    checkFirstWhenAfterChoice();
    block.blockKind = kChoice;
    block.startLine = index_;
}

// The first line after "выбор" that is not blank must begin with "когда". It is judged as copied from
// the editor, not yet cleaned: a comment or a tab there is text. When it does not begin so, that line
// is the offending one.
void TranslatorPass::checkFirstWhenAfterChoice() {
    const auto& listing = program_.listing;
    for (size_t next = static_cast<size_t>(index_) + 1; next < listing.size(); ++next) {
        const std::string_view text = withoutLeadingBlanks(listing[next]);
        if (text.empty()) {
            continue;
        }
        if (wordAt(text, 1) != "когда") {
            failAt(static_cast<int>(next), MessageId::ChoiceWithoutWhen);
        }
        return;
    }
    fail(MessageId::ChoiceWithoutWhen); // nothing follows: the "выбор" line itself is marked
}

// когда <условие>: (a colour condition in "выбор цвета", a direction one in "выбор направления")
void TranslatorPass::whenLine(std::string_view line) {
    if (!insideFrame()) {
        return fail(MessageId::OutsideProgram);
    }
    TBlock* choice = innermostOpenBlock();
    if (choice == nullptr || choice->blockKind != kChoice || choice->elseLine != 0) {
        return fail(MessageId::WhenOutsideChoice);
    }
    if (choice->branchCount() >= kMaxBranches) {
        fail(MessageId::TooManyWhens);
    }
    const int branch = choice->addBranch();
    WordCursor words(line);
    words.skip(1);
    const std::string_view first = words.next();
    const std::string_view second = words.next();
    const int code = choice->choiceKind() == kColourChoice ? choiceCubeCode(first, second, words.peek())
                                                           : choiceDirectionCode(first, second);
    if (code == kNoCondition) {
        fail(MessageId::BadFormat);
    }
    choice->branches[static_cast<size_t>(branch)] = Branch{index_, code};
    recordBlock(openBlocks_.back());
    record().cond1 = static_cast<std::int8_t>(code);
    words.skip(conditionWordCount(code) - 2);
    if (!words.atEnd()) {
        fail(MessageId::BadFormat);
    }
}

// кц | все: "кц" closes the innermost open loop, "все" the innermost open branching or choice.
void TranslatorPass::closeBlock(std::string_view line, bool closesLoop) {
    if (!insideFrame()) {
        return fail(MessageId::OutsideProgram);
    }
    if (wordCount(line) != 1) {
        fail(MessageId::BadFormat);
    }
    const TBlock* open = innermostOpenBlock();
    if (open == nullptr) {
        return fail(closesLoop ? MessageId::NoLoopToClose : MessageId::NoBranchingToClose);
    }
    if (open->isLoop() != closesLoop) {
        return fail(closesLoop ? MessageId::BranchingEndsWithVse : MessageId::LoopEndsWithKc);
    }
    recordBlock(openBlocks_.back());
    closeInnermostBlock();
}

} // namespace kuzbrik
