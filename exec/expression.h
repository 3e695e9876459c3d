// The value of an expression at run time. The translator has already read each expression into its
// terms, every loop parameter resolved to its "для" block, so a statement costs one step per term
// however many blocks the program has.
#pragma once

#include "lang/program.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

namespace kuzbrik {

// How many terms are added between two calls of the check point: a very long expression still lets
// the window handle its events.
inline constexpr std::size_t kTermsPerCheckPoint = std::size_t{1} << 20;

// The value, added up from left to right with the loop parameters' current values. Nothing when a
// number or a sum leaves the signed 32-bit range. `checkPoint`, when given, is called every
// kTermsPerCheckPoint terms.
std::optional<int> evaluateExpression(std::span<const ExpressionTerm> terms, const Program& program,
                                      const std::function<void()>& checkPoint = {});

} // namespace kuzbrik
