// The run listing and the tables of blocks and procedures that the translator fills for the executor.
#pragma once

#include "lang/condition_codes.h"

#include <array>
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
// Slots 1..100, the older program's fixed array: a choice uses the first 7 (6 and the one a limit
// check refuses), so the executor's clamp to it never cuts a translated choice short.
inline constexpr int kBranchSlots = 100;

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
    std::array<Branch, kBranchSlots + 1> branches{}; // slots 1..100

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

struct Program {
    std::vector<std::string> listing; // the run listing, one line per editor line
    std::vector<TBlock> blockTable = std::vector<TBlock>(kBlockTableSize);
    int blockCount = 0;
    std::vector<TProc> procTable = std::vector<TProc>(kProcTableSize);
    int procCount = 0;
    int programStartLine = 0;
    int programEndLine = 0;
};

// Clears the entries that the previous translation used and sets both counts to 0.
void resetTables(Program& program);

} // namespace kuzbrik
