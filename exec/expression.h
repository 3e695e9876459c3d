// The value of an expression at run time. The translator has already read each expression into its
// terms, every loop parameter resolved to its "для" block, so a statement costs one step per term
// however many blocks the program has.
#pragma once

#include "lang/program.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>

namespace kuzbrik {

// How many terms are added between two calls of the check point: a very long expression still lets
// the window handle its events.
inline constexpr std::size_t kTermsPerCheckPoint = std::size_t{1} << 20;

// The value, added up from left to right with the loop parameters' current values. Nothing when a
// number or a sum leaves the signed 32-bit range. `checkPoint()` is called every kTermsPerCheckPoint
// terms. Inline, so that the executor's one- and two-term expressions cost no call.
template <class CheckPoint>
std::optional<int> sumTerms(std::span<const ExpressionTerm> terms, const Program& program,
                            CheckPoint&& checkPoint) {
    std::int64_t result = 0;
    std::size_t sinceCheck = 0;
    for (const ExpressionTerm& term : terms) {
        if (term.tooBig) {
            return std::nullopt;
        }
        const std::int64_t value = term.block != 0
                                       ? program.blockTable[static_cast<std::size_t>(term.block)].loopValue
                                       : term.number;
        result += term.minus ? -value : value;
        if (result < std::numeric_limits<std::int32_t>::min() ||
            result > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        if (++sinceCheck == kTermsPerCheckPoint) {
            sinceCheck = 0;
            checkPoint();
        }
    }
    return static_cast<int>(result);
}

// sumTerms with a check point that may be empty.
std::optional<int> evaluateExpression(std::span<const ExpressionTerm> terms, const Program& program,
                                      const std::function<void()>& checkPoint = {});

} // namespace kuzbrik
