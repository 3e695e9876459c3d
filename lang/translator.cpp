#include "lang/translator.h"

#include "lang/language_words.h"
#include "lang/messages.h"
#include "lang/normalize.h"
#include "lang/translator_pass.h"
#include "lang/words.h"

namespace kuzbrik {
namespace {

// A line that cleaning made much shorter gives its spare room back: a long program is held in
// memory as its cleaned lines. A line that now fits the string itself costs no new allocation.
void releaseSpareRoom(std::string& line) {
    static const size_t kInlineCapacity = std::string().capacity();
    if (line.size() <= kInlineCapacity || line.capacity() >= 2 * line.size()) {
        line.shrink_to_fit();
    }
}

Translation resultOf(const TranslatorPass& pass) {
    Translation result;
    result.ok = pass.succeeded();
    if (!result.ok) {
        result.message = pass.diagnostic();
        result.diagnostic = messageText(result.message);
        result.offendingLine = pass.offendingLine();
    }
    return result;
}

Translation translateWithDebugEnd(Program& program, bool debug, bool releaseRoom) {
    if (debug) {
        // Exactly one more: growing by the vector's usual factor would double a long listing.
        program.listing.reserve(program.listing.size() + 1);
        program.listing.emplace_back("конец");
    }
    TranslatorPass pass(program, releaseRoom);
    pass.run();
    return resultOf(pass);
}

} // namespace

void TranslatorPass::run() {
    const int lineCount = static_cast<int>(program_.listing.size());
    // Assigned, not rebuilt: a new translation of the same program reuses the room of the last one.
    program_.lines.assign(program_.listing.size(), LineRecord{});
    program_.terms.clear();
    for (; index_ < lineCount && !failed() && state_ != TranslatorState::Done; ++index_) {
        processLine();
    }
    if (!failed() && state_ != TranslatorState::Done) {
        // The end of the text came before the main program was closed: the last line is marked
        // (none when there are no lines).
        failAt(lineCount - 1,
               state_ == TranslatorState::InProgram ? MessageId::MissingEnd : MessageId::MissingStart);
    }
}

void TranslatorPass::processLine() {
    std::string& line = program_.listing[static_cast<size_t>(index_)];
    if (!line.empty()) {
        normalizeLineInPlace(line, inComment_);
        if (releaseRoom_) {
            releaseSpareRoom(line);
        }
    }
    if (line.empty()) {
        record().kind = LineKind::Blank;
        return;
    }
    dispatch(line); // nothing changes the listing while a line is checked
}

bool TranslatorPass::readLineExpression(std::string_view word) {
    const size_t first = program_.terms.size();
    if (!readExpression(word, program_, program_.terms)) {
        return false;
    }
    LineRecord& line = record();
    if (line.expressionCount++ == 0) {
        line.firstTerm = static_cast<std::uint32_t>(first);
    }
    return true;
}

void TranslatorPass::recordCondition(const TBlock& block) {
    LineRecord& line = record();
    line.cond1 = static_cast<std::int8_t>(block.cond1);
    line.connective = static_cast<std::int8_t>(block.connective);
    line.cond2 = static_cast<std::int8_t>(block.cond2);
}

// Recognises a line by its first word; the first rule that matches decides. The frame's words come
// first, then the statements of the language's word table.
void TranslatorPass::dispatch(std::string_view line) {
    const std::string_view first = wordAt(line, 1);
    if (!dispatchFrame(line, first)) {
        dispatchStatement(line, findLanguageWord(first));
    }
}

bool TranslatorPass::dispatchFrame(std::string_view line, std::string_view first) {
    const bool mentionsProcedureEnd = line.find("конец процедуры") != std::string_view::npos;
    if (first == "программа") {
        recordFrame(LineKind::Header);
        header();
    } else if (first == "начало") {
        recordFrame(LineKind::ProgramStart);
        programStart(line);
    } else if (first == "конец" && !mentionsProcedureEnd) {
        recordFrame(LineKind::ProgramEnd);
        programEnd(line);
    } else if (first == "процедура") {
        recordFrame(LineKind::ProcedureStart);
        procedureStart(line);
    } else if (line.starts_with("конец процедуры")) {
        recordFrame(LineKind::ProcedureEnd);
        procedureEnd(line);
    } else if (first == "иначе") {
        recordFrame(LineKind::Else);
        elseLine();
    } else if (first == "когда") {
        recordFrame(LineKind::When);
        whenLine(line);
    } else if (first == "кц" || first == "все") {
        recordFrame(LineKind::BlockEnd);
        closeBlock(line, first == "кц");
    } else {
        return false;
    }
    return true;
}

// A statement's word gives the line's kind and a move's direction; its check records the rest.
void TranslatorPass::dispatchStatement(std::string_view line, const LanguageWord* word) {
    const Statement statement = word != nullptr ? word->statement : Statement::None;
    if (statement != Statement::None) {
        LineRecord& entry = record();
        entry.kind = LineKind::Statement;
        entry.statement = statement;
        entry.direction = word->direction;
    }
    switch (statement) {
    case Statement::While:
    case Statement::If:
        conditionalBlock(line, statement == Statement::While);
        break;
    case Statement::Repeat:
        repeatBlock(line);
        break;
    case Statement::Call:
        call(line);
        break;
    case Statement::For:
        forBlock(line);
        break;
    case Statement::Choice:
        choiceBlock(line);
        break;
    case Statement::Move:
        move(line);
        break;
    case Statement::None:
        fail(MessageId::UnknownCommand);
        break;
    }
}

Translation translate(Program& program) {
    TranslatorPass pass(program);
    pass.run();
    return resultOf(pass);
}

Translation translateLines(Program& program, const std::vector<std::string>& lines, bool debug) {
    resetTables(program);
    // Copied into the strings already there, reusing their room. The caller holds its own lines for
    // as long as the translation, so the copies keep their room too: giving it back would only make
    // the next translation of the same program allocate every cleaned line again.
    program.listing = lines;
    return translateWithDebugEnd(program, debug, false);
}

Translation translateLines(Program& program, std::vector<std::string>&& lines, bool debug) {
    resetTables(program);
    program.listing = std::move(lines);
    return translateWithDebugEnd(program, debug, true);
}

} // namespace kuzbrik
