// The one-pass translator: normalises the run listing, checks every line and fills the tables.
#pragma once

#include "lang/program.h"

#include <string>

namespace kuzbrik {

struct Translation {
    bool ok = false;
    std::string diagnostic; // empty on success
    int offendingLine = -1; // index of the line the diagnostic belongs to; -1 on success
};

// Translates program.listing in place. The tables must have been reset (resetTables).
Translation translate(Program& program);

// Resets the tables, copies the lines into the run listing (with the extra "конец" of a debug run)
// and translates them.
Translation translateLines(Program& program, const std::vector<std::string>& lines, bool debug);

} // namespace kuzbrik
