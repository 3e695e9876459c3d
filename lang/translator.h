// The one-pass translator: normalises the run listing, checks every line and fills the tables.
#pragma once

#include "lang/messages.h"
#include "lang/program.h"

#include <string>
#include <vector>

namespace kuzbrik {

struct Translation {
    bool ok = false;
    MessageId message = MessageId::None; // the diagnostic's identifier; None on success
    std::string diagnostic;              // its text; empty on success
    int offendingLine = -1;              // index of the line the diagnostic belongs to; -1 on success
};

// Translates program.listing in place. The tables must have been reset (resetTables).
Translation translate(Program& program);

// Resets the tables, makes the lines the run listing (with the extra "конец" of a debug run) and
// translates them. A caller that no longer needs its lines moves them in, so that a long program's
// text is held once.
Translation translateLines(Program& program, const std::vector<std::string>& lines, bool debug);
Translation translateLines(Program& program, std::vector<std::string>&& lines, bool debug);

} // namespace kuzbrik
