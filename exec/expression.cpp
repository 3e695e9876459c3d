#include "exec/expression.h"

#include <cstdint>
#include <limits>

namespace kuzbrik {
namespace {

bool fitsIn32Bits(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

std::optional<int> evaluateExpression(std::span<const ExpressionTerm> terms, const Program& program,
                                      const std::function<void()>& checkPoint) {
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
        if (!fitsIn32Bits(result)) {
            return std::nullopt;
        }
        if (++sinceCheck == kTermsPerCheckPoint && checkPoint) {
            sinceCheck = 0;
            checkPoint();
        }
    }
    return static_cast<int>(result);
}

} // namespace kuzbrik
