#include "exec/expression.h"

#include <limits>
#include <unordered_map>

namespace kuzbrik {
namespace {

bool isSign(char c) {
    return c == '+' || c == '-';
}

bool fitsIn32Bits(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// The first "для" block (in table order) of this parameter name whose body holds the line; 0 none.
int loopBlockOf(const Program& program, std::string_view term, int line) {
    for (int i = 1; i <= program.blockCount && i < static_cast<int>(program.blockTable.size()); ++i) {
        const TBlock& block = program.blockTable[i];
        if (block.blockKind == kForLoop && block.loopName == term && block.startLine < line &&
            line < block.endLine) {
            return i;
        }
    }
    return 0;
}

ExpressionTerm numberTerm(std::string_view term) {
    ExpressionTerm result;
    for (char c : term) {
        if (c < '0' || c > '9') {
            result.number = 0;
            return result;
        }
        result.number = result.number * 10 + (c - '0');
        if (!fitsIn32Bits(result.number)) {
            result.tooBig = true;
            return result;
        }
    }
    return result;
}

} // namespace

Expression compileExpression(const Program& program, std::string_view text, int line) {
    // Each pass reads one sign and the term after it; a missing first sign means plus. The word ends
    // at a blank.
    Expression expression;
    std::unordered_map<std::string_view, int> blocks; // each name is looked up in the table once
    std::size_t i = 0;
    bool minus = false;
    if (!text.empty() && isSign(text[0])) {
        minus = text[0] == '-';
        i = 1;
    }
    while (true) {
        std::size_t end = i;
        while (end < text.size() && !isSign(text[end]) && text[end] != ' ') {
            ++end;
        }
        const std::string_view name = text.substr(i, end - i);
        int block = 0;
        if (!name.empty() && (name[0] < '0' || name[0] > '9')) {
            const auto known = blocks.find(name);
            block = known != blocks.end() ? known->second : loopBlockOf(program, name, line);
            blocks.emplace(name, block);
        }
        ExpressionTerm term = block != 0 ? ExpressionTerm{0, block, false, false} : numberTerm(name);
        term.minus = minus;
        expression.terms.push_back(term);
        if (end >= text.size() || text[end] == ' ') {
            return expression;
        }
        minus = text[end] == '-';
        i = end + 1;
    }
}

std::optional<int> evaluateExpression(const Expression& expression, const Program& program,
                                      const std::function<void()>& checkPoint) {
    std::int64_t result = 0;
    std::size_t sinceCheck = 0;
    for (const ExpressionTerm& term : expression.terms) {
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
