// What a program's first faulty line is, as the translator sees it on «Пуск»: plain C++, run off the
// window's thread on a copy of the editor's lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kuzbrik {

struct TypingDiagnosis {
    int line = -1;       // the faulty line, from 0
    std::string message; // the translator's diagnostic, then its explanation on the next line
};

// Translates the lines as a normal run does; nothing when they translate (or there are none).
std::optional<TypingDiagnosis> diagnoseProgram(const std::vector<std::string>& lines);

} // namespace kuzbrik
