/*
 * Wraps sumTerms for callers that hold a std::function, so that an empty check point is skipped
 * instead of being called.
 */
#include "exec/expression.h"

namespace kuzbrik {

std::optional<int> evaluateExpression(std::span<const ExpressionTerm> terms, const Program& program,
                                      const std::function<void()>& checkPoint) {
    return sumTerms(terms, program, [&checkPoint] {
        if (checkPoint) {
            checkPoint();
        }
    });
}

} // namespace kuzbrik
