// Checks of the lines that frame a program: header, main program, procedures, calls and moves.
#include "lang/messages.h"
#include "lang/translator_pass.h"
#include "lang/words.h"

namespace kuzbrik {

// программа [<название>]: only before everything else
void TranslatorPass::header() {
    if (headerSeen_) {
        fail(MessageId::HeaderNotFirst);
    }
    headerSeen_ = true;
}

// начало: opens the main program
void TranslatorPass::programStart(std::string_view line) {
    headerSeen_ = true;
    if (state_ == TranslatorState::InProgram) {
        fail(MessageId::SecondStart);
    } else if (state_ == TranslatorState::InProcedure) {
        fail(MessageId::StartInsideProcedure);
    } else if (wordCount(line) > 1) {
        fail(MessageId::BadFormat);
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
    fail(open->isLoop() ? MessageId::OpenLoop : MessageId::OpenBranching);
    return false;
}

// конец: closes the main program and ends the pass
void TranslatorPass::programEnd(std::string_view line) {
    if (wordCount(line) > 1) {
        return fail(MessageId::BadFormat);
    }
    if (state_ != TranslatorState::InProgram) {
        return fail(MessageId::EndWithoutStart);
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
        return fail(MessageId::ProcedureInsideProcedure);
    }
    if (state_ == TranslatorState::InProgram) {
        return fail(MessageId::ProcedureInsideProgram);
    }
    const int words = wordCount(line);
    if (words == 1) {
        return fail(MessageId::ProcedureWithoutName);
    }
    if (words >= 3) {
        return fail(MessageId::ProcedureNameOneWord);
    }
    const std::string_view name = wordAt(line, 2);
    for (int i = 1; i <= program_.procCount; ++i) {
        if (program_.procTable[i].name == name) {
            return fail(MessageId::DuplicateProcedure);
        }
    }
    if (program_.procCount >= kMaxProcedures) {
        return fail(MessageId::TooManyProcedures);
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
        return fail(MessageId::BadFormat);
    }
    if (state_ != TranslatorState::InProcedure) {
        return fail(MessageId::ProcedureEndOutside);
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
        return fail(MessageId::OutsideProgramBlock);
    }
    if (wordCount(line) > 2 || program_.procCount == 0) {
        return fail(MessageId::NoSuchProcedure);
    }
    // Only procedures defined above this line are in the table yet, the one being defined included.
    const std::string_view name = wordAt(line, 2);
    for (int i = 1; i <= program_.procCount; ++i) {
        if (program_.procTable[i].name == name) {
            return recordProcedure(i);
        }
    }
    fail(MessageId::NoSuchProcedure);
}

// вверх|вниз|влево|вправо <выражение>
void TranslatorPass::move(std::string_view line) {
    if (!insideFrame()) {
        fail(MessageId::OutsideProgramBlock); // the format check still follows
    }
    if (!readLineExpression(wordAt(line, 2)) || wordCount(line) != 2) {
        fail(MessageId::BadFormat);
    }
}

} // namespace kuzbrik
