// Expression words ("3", "i+1", "n-k-2") made ready once per run: each term is already known to be
// a number or the parameter of one "для" block, so a statement costs one step per term however many
// blocks the program has.
#pragma once

#include "lang/program.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace kuzbrik {

struct ExpressionTerm {
    std::int64_t number = 0; // the term's value when `block` is 0
    int block = 0;           // the "для" block whose parameter the term is; 0 for a number
    bool minus = false;
    bool tooBig = false; // a number outside the signed 32-bit range
};

struct Expression {
    std::vector<ExpressionTerm> terms;
};

// The terms of an expression word at listing line `line`. A term is the parameter of the first "для"
// block (in table order) whose body holds the line, otherwise a decimal number (a term that is
// neither counts as 0, as the translator never lets one through).
Expression compileExpression(const Program& program, std::string_view text, int line);

// How many terms are added between two calls of the check point: a very long expression still lets
// the window handle its events.
inline constexpr std::size_t kTermsPerCheckPoint = std::size_t{1} << 20;

// The value, added up from left to right with the loop parameters' current values. Nothing when a
// number or a sum leaves the signed 32-bit range. `checkPoint`, when given, is called every
// kTermsPerCheckPoint terms.
std::optional<int> evaluateExpression(const Expression& expression, const Program& program,
                                      const std::function<void()>& checkPoint = {});

} // namespace kuzbrik
