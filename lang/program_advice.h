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

// A builder returns the advice for its message at that place, or empty when the program shows nothing
// beyond what the line itself shows. The table of explanations names the builder of each message.
using ProgramAdvice = std::string (*)(const ProgramPlace& place);

std::string branchingEndsWithVseAdvice(const ProgramPlace& place);
std::string loopEndsWithKcAdvice(const ProgramPlace& place);
std::string secondElseProgramAdvice(const ProgramPlace& place);
std::string missingStartAdvice(const ProgramPlace& place);
std::string missingEndAdvice(const ProgramPlace& place);
std::string callProgramAdvice(const ProgramPlace& place);
std::string badFormatProgramAdvice(const ProgramPlace& place);

} // namespace kuzbrik
