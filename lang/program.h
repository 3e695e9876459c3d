// The run listing and the tables of blocks and procedures that the translator fills for the executor.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kuzbrik {

// Block kinds.
inline constexpr int kBranching = 0;  // "если"
inline constexpr int kWhileLoop = 1;  // "пока"
inline constexpr int kRepeatLoop = 2; // "повторить"
inline constexpr int kChoice = 3;     // "выбор"
inline constexpr int kForLoop = 4;    // "для"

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

// One loop, branching or choice. For a choice `cond1` is the choice kind (0 colour, 1 direction) and
// `cond2` the number of its "когда" branches.
struct TBlock {
    int startLine = 0;
    int endLine = 0; // 0 while the block is open
    int elseLine = 0;
    int connective = 0; // 0 one condition, 1 "и", 2 "или"
    int loopValue = 0;
    std::string loopName;
    int blockKind = 0;
    int cond1 = 0;
    int cond2 = 0;
    std::array<Branch, kBranchSlots + 1> branches{}; // slots 1..100

    int choiceKind() const { return cond1; }
    int branchCount() const { return cond2; }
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
