// Checks of the lines that frame a program: header, main program, procedures, calls and moves.
#include "lang/diagnostics.h"
#include "lang/translator_pass.h"
#include "lang/words.h"

namespace kuzbrik {

// программа [<название>]: only before everything else
void TranslatorPass::header() {
    if (headerSeen_) {
        fail(diagnostics::kHeaderNotFirst);
    }
    headerSeen_ = true;
}

// начало: opens the main program
void TranslatorPass::programStart(std::string_view line) {
    headerSeen_ = true;
    if (state_ == TranslatorState::InProgram) {
        fail(diagnostics::kSecondStart);
    } else if (state_ == TranslatorState::InProcedure) {
        fail(diagnostics::kStartInsideProcedure);
    } else if (wordCount(line) > 1) {
        fail(diagnostics::kBadFormat);
    } else {
        state_ = TranslatorState::InProgram;
    }
    program_.programStartLine = index_;
}

// True when no block is open; otherwise reports the innermost open one.
bool TranslatorPass::checkNoOpenBlock() {
    const TBlock* open = innermostOpenBlock();
    if (open == nullptr) {
        return true;
    }
    fail(open->isLoop() ? diagnostics::kOpenLoop : diagnostics::kOpenBranching);
    return false;
}

// конец: closes the main program and ends the pass
void TranslatorPass::programEnd(std::string_view line) {
    if (wordCount(line) > 1) {
        return fail(diagnostics::kBadFormat);
    }
    if (state_ != TranslatorState::InProgram) {
        return fail(diagnostics::kEndWithoutStart);
    }
    if (!checkNoOpenBlock()) {
        return;
    }
    program_.programEndLine = index_;
    state_ = TranslatorState::Done; // the pass ends here; lines below stay as typed
}

// процедура <имя> ... конец процедуры
void TranslatorPass::procedureStart(std::string_view line) {
    headerSeen_ = true;
    if (state_ == TranslatorState::InProcedure) {
        return fail(diagnostics::kProcedureInsideProcedure);
    }
    if (state_ == TranslatorState::InProgram) {
        return fail(diagnostics::kProcedureInsideProgram);
    }
    const int words = wordCount(line);
    if (words == 1) {
        return fail(diagnostics::kProcedureWithoutName);
    }
    if (words >= 3) {
        return fail(diagnostics::kProcedureNameOneWord);
    }
    const std::string_view name = wordAt(line, 2);
    for (int i = 1; i <= program_.procCount; ++i) {
        if (program_.procTable[i].name == name) {
            return fail(diagnostics::kDuplicateProcedure);
        }
    }
    if (program_.procCount >= kMaxProcedures) {
        return fail(diagnostics::kTooManyProcedures);
    }
    TProc& procedure = program_.procTable[++program_.procCount];
    recordProcedure(program_.procCount);
    procedure.startLine = index_;
    procedure.name = std::string(name);
    state_ = TranslatorState::InProcedure;
}

// конец процедуры
void TranslatorPass::procedureEnd(std::string_view line) {
    if (wordCount(line) != 2) {
        return fail(diagnostics::kBadFormat);
    }
    if (state_ != TranslatorState::InProcedure) {
        return fail(diagnostics::kProcedureEndOutside);
    }
    if (!checkNoOpenBlock()) {
        return;
    }
    state_ = TranslatorState::Outside;
    program_.procTable[program_.procCount].endLine = index_;
    recordProcedure(program_.procCount);
}

// исполнить <имя>
void TranslatorPass::call(std::string_view line) {
    if (!insideFrame()) {
        return fail(diagnostics::kOutsideProgramBlock);
    }
    if (wordCount(line) > 2 || program_.procCount == 0) {
        return fail(diagnostics::kNoSuchProcedure);
    }
    // Only procedures defined above this line are in the table yet, the one being defined included.
    const std::string_view name = wordAt(line, 2);
    for (int i = 1; i <= program_.procCount; ++i) {
        if (program_.procTable[i].name == name) {
            return recordProcedure(i);
        }
    }
    fail(diagnostics::kNoSuchProcedure);
}

// вверх|вниз|влево|вправо <выражение>
void TranslatorPass::move(std::string_view line) {
    if (!insideFrame()) {
        fail(diagnostics::kOutsideProgramBlock); // the format check still follows
    }
    if (!readLineExpression(wordAt(line, 2)) || wordCount(line) != 2) {
        fail(diagnostics::kBadFormat);
    }
}

} // namespace kuzbrik
