// The run listing and the tables of blocks and procedures that the translator fills for the executor.
#pragma once

#include "lang/condition_codes.h"
#include "lang/language_words.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kuzbrik {

// The limits are the older program's, so that its task folders and pupils' programs are accepted and
// refused here alike. The tables keep its sizes too.

// Past 400 blocks the translator reports "Слишком много циклов" or "...ветвлений".
inline constexpr int kMaxBlocks = 400;
// Entries 0..502, 0 never holding a block: room above kMaxBlocks, so the block a limit check refuses
// is still written inside the table.
inline constexpr int kBlockTableSize = 503;
// Past 101 procedures the translator reports "Слишком много процедур".
inline constexpr int kMaxProcedures = 101;
// Entries 0..102, 0 never holding a procedure: the older program's size, a spare entry above the
// limit (the check comes before the write here, so it stays empty).
inline constexpr int kProcTableSize = 103;
// A choice has at most 6 "когда" branches ("Слишком много ветвей оператора \"выбор\"").
inline constexpr int kMaxBranches = 6;
// Slots 1..7: a choice uses at most 6 and the one a limit check refuses, so the executor's clamp to
// them never cuts a translated choice short. Kept this small because every program starts with a
// whole table of empty blocks.
inline constexpr int kBranchSlots = kMaxBranches + 1;

struct Branch {
    int line = 0;
    int code = 0;
};

// One loop, branching or choice. The codes and kinds are those of condition_codes.h, which also
// says what `cond1` and `cond2` hold for each kind of block.
struct TBlock {
    int startLine = 0;
    int endLine = 0; // 0 while the block is open
    int elseLine = 0;
    int connective = kSingleCondition;
    int loopValue = 0;
    std::string loopName;
    int blockKind = kBranching;
    int cond1 = 0;
    int cond2 = 0;
    std::array<Branch, kBranchSlots + 1> branches{}; // slots 1..7

    // A choice keeps its kind in cond1 and counts its branches in cond2.
    int choiceKind() const { return cond1; }
    void setChoiceKind(int kind) { cond1 = kind; }
    int branchCount() const { return cond2; }
    int addBranch() { return ++cond2; } // the new branch's slot
    bool isLoop() const {
        return blockKind == kWhileLoop || blockKind == kRepeatLoop || blockKind == kForLoop;
    }
};

struct TProc {
    int startLine = 0;
    int endLine = 0;
    std::string name;
};

// One term of an expression ("3", "i" in "i+1", "-2"): a number or the parameter of a "для" loop,
// added or taken away.
struct ExpressionTerm {
    std::int32_t number = 0; // the term's value when `block` is 0
    std::uint16_t block = 0; // the "для" block whose parameter the term is; 0 for a number
    bool minus = false;
    bool tooBig = false; // a number beyond the signed 32-bit range
    bool last = false;   // the last term of its expression

    bool operator==(const ExpressionTerm&) const = default;
};
static_assert(kBlockTableSize <= UINT16_MAX);

// What a line is in a translated program.
enum class LineKind : std::uint8_t {
    // Below the main program's "конец" or below a fault (a faulty line's own record is unfinished).
    NotRead,
    Blank,     // no words: blanks and comments only
    Statement, // a statement the executor runs; `statement` says which
    Header,    // "программа"
    ProgramStart,
    ProgramEnd,
    ProcedureStart,
    ProcedureEnd,
    Else,
    When,
    BlockEnd, // "кц" or "все"
};

// One line of the run listing as the translator read it, so that nothing after the translation reads
// the words of the program again. The fields a kind of line does not use stay 0.
struct LineRecord {
    LineKind kind = LineKind::NotRead;
    Statement statement = Statement::None;
    char direction = 0; // a move's 'u', 'd', 'l' or 'r'
    // The condition of "если" and "пока" (codes and connective as in condition_codes.h); a "когда"
    // line's condition in cond1.
    std::int8_t cond1 = 0;
    std::int8_t connective = kSingleCondition;
    std::int8_t cond2 = 0;
    // How many expressions the line has: a move's or "повторить"'s count, or the start, limit and
    // step of "для", in that order. Their terms follow one another in Program::terms from `firstTerm`.
    std::uint8_t expressionCount = 0;
    // The block the line opens, splits ("иначе", "когда") or closes ("кц", "все"): a blockTable index.
    std::uint16_t block = 0;
    // The procedure the line opens, closes or calls: a procTable index.
    std::uint16_t procedure = 0;
    std::uint32_t firstTerm = 0;
};
static_assert(kProcTableSize <= UINT16_MAX);

// Which expression of a "для" line is which.
inline constexpr int kForStart = 0;
inline constexpr int kForLimit = 1;
inline constexpr int kForStep = 2;

struct Program {
    std::vector<std::string> listing;  // the run listing, one line per editor line
    std::vector<LineRecord> lines;     // one per listing line, filled by the translator
    std::vector<ExpressionTerm> terms; // the terms of every expression of the lines, in line order
    std::vector<TBlock> blockTable = std::vector<TBlock>(kBlockTableSize);
    int blockCount = 0;
    std::vector<TProc> procTable = std::vector<TProc>(kProcTableSize);
    int procCount = 0;
    int programStartLine = 0;
    int programEndLine = 0;

    // The record of a listing line; a line outside the listing reads as blank. Inline, with the next
    // one: the executor asks for them at every line it runs.
    const LineRecord& lineRecord(int line) const;
    // The terms of expression `which` of the line (0 for the only one of a move or "повторить");
    // none when the line has no such expression.
    std::span<const ExpressionTerm> expressionTerms(const LineRecord& record, int which = 0) const;
};

// What a line outside the listing reads as.
inline constexpr LineRecord kBlankLineRecord{.kind = LineKind::Blank};

inline const LineRecord& Program::lineRecord(int line) const {
    if (line < 0 || static_cast<size_t>(line) >= lines.size()) {
        return kBlankLineRecord;
    }
    return lines[static_cast<size_t>(line)];
}

inline std::span<const ExpressionTerm> Program::expressionTerms(const LineRecord& record, int which) const {
    if (which < 0 || which >= record.expressionCount) {
        return {};
    }
    size_t first = record.firstTerm;
    size_t end = first;
    for (int expression = 0; expression <= which && end < terms.size(); ++expression) {
        first = end;
        while (end < terms.size() && !terms[end++].last) {
        }
    }
    return std::span<const ExpressionTerm>(terms).subspan(first, end - first);
}

// Clears the entries that the previous translation used and sets both counts to 0.
void resetTables(Program& program);

} // namespace kuzbrik
