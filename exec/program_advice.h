// Advice that needs more than the faulty line: the blocks still open above it, the procedures the
// program describes, a program hidden inside braces.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kuzbrik {

// The program as the pupil typed it and the index of the line a message belongs to.
struct ProgramPlace {
    std::span<const std::string> lines;
    int line = -1;
};

// The advice for the message at that place, or empty when the program shows nothing beyond what the
// line itself shows.
std::string programAdvice(std::string_view message, const ProgramPlace& place);

} // namespace kuzbrik
