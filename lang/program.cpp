#include "lang/program.h"

namespace kuzbrik {

void resetTables(Program& program) {
    for (int i = 1; i <= program.blockCount && i < kBlockTableSize; ++i) {
        program.blockTable[i] = TBlock{};
    }
    for (int i = 1; i <= program.procCount && i < kProcTableSize; ++i) {
        program.procTable[i] = TProc{};
    }
    program.blockCount = 0;
    program.procCount = 0;
    program.lines.clear();
    program.terms.clear();
}

const LineRecord& Program::lineRecord(int line) const {
    static const LineRecord kBlankLine{.kind = LineKind::Blank};
    if (line < 0 || static_cast<size_t>(line) >= lines.size()) {
        return kBlankLine;
    }
    return lines[static_cast<size_t>(line)];
}

std::span<const ExpressionTerm> Program::expressionTerms(const LineRecord& record, int which) const {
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

} // namespace kuzbrik
