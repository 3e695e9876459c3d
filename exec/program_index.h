// What each line of a translated program is to the executor, worked out once before the run, so
// that a statement does not scan the tables every time it is met.
#pragma once

#include "exec/expression.h"
#include "lang/language_words.h"
#include "lang/program.h"

#include <utility>
#include <vector>

namespace kuzbrik {

struct LineEntry {
    Statement statement = Statement::None; // by word 1; None for lines the executor passes over
    char direction = 0;                    // a move: 'u', 'd', 'l' or 'r'
    int block = 0;     // a block header: the first blockTable entry that starts here; 0 none
    int procedure = 0; // "исполнить": the first procTable entry named by word 2; 0 none
    // The expression words the statement uses, by word number (a move's and "повторить"'s count is
    // word 2, "для" takes words 4, 6 and 8); empty for the other lines.
    std::vector<std::pair<int, Expression>> expressions;
};

struct ProgramIndex {
    std::vector<LineEntry> lines; // one per run-listing line
};

ProgramIndex buildProgramIndex(const Program& program);

} // namespace kuzbrik
