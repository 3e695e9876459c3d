// The run listing and the tables of blocks and procedures that the translator fills for the executor.
#pragma once

#include "lang/condition_codes.h"

#include <array>
#include <string>
#include <vector>

namespace kuzbrik {

// The limits are those of the older program, whose task folders and programs must behave alike here:
// past 400 blocks or 101 procedures the translator reports "Слишком много циклов"/"...ветвлений" or
// "Слишком много процедур". The tables keep the older program's sizes with room above the limits, so
// that the entry a limit check refuses can still be written without running off the table.
inline constexpr int kMaxBlocks = 400;
inline constexpr int kBlockTableSize = 503; // entries 0..502; 0 never holds a block
inline constexpr int kMaxProcedures = 101;
inline constexpr int kProcTableSize = 103; // entries 0..102; 0 never holds a procedure
// A choice has at most 6 "когда" branches ("Слишком много ветвей оператора \"выбор\""); the branch
// slots are the older program's fixed array, of which a choice uses the first 7 (6 and the one past).
inline constexpr int kBranchSlots = 100; // slots 1..100
inline constexpr int kMaxBranches = 6;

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
