#include "exec/program_index.h"

#include "lang/words.h"

#include <array>
#include <string_view>

namespace kuzbrik {
namespace {

struct StatementWord {
    std::string_view word;
    Statement statement;
    char direction;
};

constexpr std::array<StatementWord, 10> kStatementWords{{
    {"вверх", Statement::Move, 'u'},
    {"вниз", Statement::Move, 'd'},
    {"влево", Statement::Move, 'l'},
    {"вправо", Statement::Move, 'r'},
    {"исполнить", Statement::Call, 0},
    {"повторить", Statement::Repeat, 0},
    {"пока", Statement::While, 0},
    {"для", Statement::For, 0},
    {"если", Statement::If, 0},
    {"выбор", Statement::Choice, 0},
}};

LineEntry classify(std::string_view text) {
    const std::string_view first = wordAt(text, 1);
    for (const StatementWord& candidate : kStatementWords) {
        if (candidate.word == first) {
            return {candidate.statement, candidate.direction};
        }
    }
    return {};
}

int blockStartingAt(const Program& program, int line) {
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
        index.lines.push_back(entry);
    }
    return index;
}

} // namespace kuzbrik
