/*
 * Builds one LineEntry per listing line of a translated program. Each entry holds the statement
 * the first word names, the blockTable or procTable entry it refers to, and its expressions
 * compiled ahead. Entries are pushed in listing order, so lines[i] belongs to listing line i.
 */
#include "exec/program_index.h"

#include "lang/language_words.h"
#include "lang/words.h"

#include <string_view>

namespace kuzbrik {
namespace {

// A line is what its first word begins; a move also takes its direction from that word.
LineEntry classify(std::string_view text) {
    // A first word that is unknown or is no statement gives a default entry with Statement::None.
    const LanguageWord* word = findLanguageWord(wordAt(text, 1));
    if (word == nullptr || word->role != WordRole::Statement) {
        return {};
    }
    LineEntry entry;
    entry.statement = word->statement;
    entry.direction = word->direction;
    return entry;
}

int blockStartingAt(const Program& program, int line) {
    // Index 0 is skipped so that 0 can mean none; the first match wins.
    for (size_t i = 1; i < program.blockTable.size(); ++i) {
        if (program.blockTable[i].startLine == line) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

int procedureNamed(const Program& program, std::string_view name) {
    for (size_t i = 1; i < program.procTable.size(); ++i) {
        if (program.procTable[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The word numbers of the expressions a statement evaluates.
std::vector<int> expressionWords(Statement statement) {
    switch (statement) {
    case Statement::Move:
    case Statement::Repeat:
        return {2};
    case Statement::For:
        return {4, 6, 8};
    default:
        return {};
    }
}

} // namespace

ProgramIndex buildProgramIndex(const Program& program) {
    ProgramIndex index;
    index.lines.reserve(program.listing.size());
    for (size_t i = 0; i < program.listing.size(); ++i) {
        const std::string& text = program.listing[i];
        LineEntry entry = classify(text);
        if (entry.statement == Statement::Call) {
            entry.procedure = procedureNamed(program, wordAt(text, 2));
        } else if (entry.statement != Statement::None && entry.statement != Statement::Move) {
            entry.block = blockStartingAt(program, static_cast<int>(i));
        }
        for (int word : expressionWords(entry.statement)) {
            // Each expression is compiled with the index of the line it stands on and kept paired
            // with its word number.
            entry.expressions.emplace_back(
                word, compileExpression(program, wordAt(text, word), static_cast<int>(i)));
        }
        index.lines.push_back(std::move(entry));
    }
    return index;
}

} // namespace kuzbrik
