// The working state of one translation and the checks of each kind of line.
#pragma once

#include "lang/language_words.h"
#include "lang/program.h"

#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

enum class TranslatorState { Outside, InProcedure, InProgram, Done };

class TranslatorPass {
public:
    explicit TranslatorPass(Program& program) : program_(program) {}

    // Runs the pass over the whole listing; see Translation for the result.
    void run();

    bool succeeded() const { return state_ == TranslatorState::Done; }
    const std::string& diagnostic() const { return diagnostic_; }
    int currentIndex() const { return index_; }

private:
    void processLine();
    void dispatch(std::string_view line);
    bool dispatchFrame(std::string_view line, std::string_view first); // false: not a frame word
    void dispatchStatement(std::string_view line, Statement statement);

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
    int readCondition(std::string_view line, int firstWord);
    void repeatBlock(std::string_view line);
    void elseLine();
    void forBlock(std::string_view line);
    void choiceBlock(std::string_view line);
    void checkFirstWhenAfterChoice();
    void whenLine(std::string_view line);
    void closeBlock(std::string_view line, bool closesLoop);

    TBlock& openNewBlock();
    TBlock* innermostOpenBlock();
    void closeInnermostBlock();
    bool checkNoOpenBlock();
    bool insideFrame() const {
        return state_ == TranslatorState::InProcedure || state_ == TranslatorState::InProgram;
    }
    void fail(const char* text) { diagnostic_ = text; }

    Program& program_;
    TranslatorState state_ = TranslatorState::Outside;
    bool headerSeen_ = false;
    bool inComment_ = false;
    int index_ = 0;
    std::string diagnostic_;
    std::vector<int> openBlocks_; // numbers of the blocks opened and not yet closed, innermost last
};

} // namespace kuzbrik
