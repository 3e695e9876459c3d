// Helpers shared by the language tests.
#pragma once

#include "lang/translator.h"
#include "text/lines.h"

#include <string>

namespace kuzbrik::testing {

// Translates the text (lines separated by '\n') and reports as kuzbrik-cli check does:
// "ok" or "LINE: DIAGNOSTIC" with LINE counted from 1.
inline std::string checkProgram(const std::string& text, bool debug = false) {
    Program program;
    const Translation t = translateLines(program, splitLines(text), debug);
    return t.ok ? "ok" : std::to_string(t.offendingLine + 1) + ": " + t.diagnostic;
}

inline std::string repeatLine(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line + "\n";
    }
    return text;
}

} // namespace kuzbrik::testing
