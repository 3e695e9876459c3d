// The working state of one translation and the checks of each kind of line.
#pragma once

#include "lang/language_words.h"
#include "lang/messages.h"
#include "lang/program.h"
#include "lang/words.h"

#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

enum class TranslatorState { Outside, InProcedure, InProgram, Done };

class TranslatorPass {
public:
    // With `releaseRoom`, a line that cleaning made much shorter gives its spare room back.
    explicit TranslatorPass(Program& program, bool releaseRoom = true)
        : program_(program), releaseRoom_(releaseRoom) {}

    // Runs the pass over the whole listing; see Translation for the result.
    void run();

    bool succeeded() const { return state_ == TranslatorState::Done; }
    MessageId diagnostic() const { return diagnostic_; }
    int offendingLine() const { return offendingLine_; }

private:
    void processLine();
    void dispatch(std::string_view line);
    bool dispatchFrame(std::string_view line, std::string_view first); // false: not a frame word
    void dispatchStatement(std::string_view line, const LanguageWord* word);

    // Frame of the program (translator_frame.cpp).
    void header();
    void programStart(std::string_view line);
    void programEnd(std::string_view line);
    void procedureStart(std::string_view line);
    void procedureEnd(std::string_view line);
    void call(std::string_view line);
    void move(std::string_view line);

    // Blocks (translator_blocks.cpp).
    void conditionalBlock(std::string_view line, bool isWhile);
    void repeatBlock(std::string_view line);
    void elseLine();
    void forBlock(std::string_view line);
    bool readForRange(WordCursor& words);
    void choiceBlock(std::string_view line);
    void checkFirstWhenAfterChoice();
    void whenLine(std::string_view line);
    void closeBlock(std::string_view line, bool closesLoop);

    // The record of the line being read.
    LineRecord& record() { return program_.lines[static_cast<size_t>(index_)]; }
    // Notes what the line is: a frame line, or the block or procedure it opens, splits or closes.
    void recordFrame(LineKind kind) { record().kind = kind; }
    void recordBlock(int block) { record().block = static_cast<std::uint16_t>(block); }
    void recordProcedure(int procedure) { record().procedure = static_cast<std::uint16_t>(procedure); }
    // Reads an expression word as the line's next expression into the program's terms; see
    // readExpression.
    bool readLineExpression(std::string_view word);
    void recordCondition(const TBlock& block);

    TBlock& openNewBlock();
    TBlock* innermostOpenBlock();
    void closeInnermostBlock();
    bool checkNoOpenBlock();
    bool insideFrame() const {
        return state_ == TranslatorState::InProcedure || state_ == TranslatorState::InProgram;
    }
    bool failed() const { return diagnostic_ != MessageId::None; }
    // Records a fault of the line being read; the pass stops after that line. A line's checks run in
    // order and a later fault replaces an earlier one, so the last check that fails is the one the
    // pupil sees: that order is the precedence of the diagnostics.
    void fail(MessageId id) { failAt(index_, id); }
    void failAt(int line, MessageId id) {
        diagnostic_ = id;
        offendingLine_ = line;
    }

    Program& program_;
    bool releaseRoom_ = true;
    TranslatorState state_ = TranslatorState::Outside;
    bool headerSeen_ = false;
    bool inComment_ = false;
    int index_ = 0; // the line being read
    MessageId diagnostic_ = MessageId::None;
    int offendingLine_ = -1;
    std::vector<int> openBlocks_; // numbers of the blocks opened and not yet closed, innermost last
};

} // namespace kuzbrik
