/*
 * Empties the tables between translations, clearing only the entries the previous one used.
 */
#include "lang/program.h"

namespace kuzbrik {

void resetTables(Program& program) {
    // Entry 0 never holds one, so clearing starts at 1.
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

} // namespace kuzbrik
