/*
 * Builds lookups over the one message table: a list of the rows that carry an explanation, built
 * once, and a lookup by message id. explain picks the most specific text it can. For a blocked
 * move that is advice from the count shown; otherwise advice from the whole program, then from the
 * single line, then the entry's general text.
 */
#include "exec/explanations.h"

#include "exec/block_advice.h"

#include <vector>

namespace kuzbrik {
namespace {

// Keeps pointers into messageTable(), in table order, so the list is valid only as long as that
// table is.
std::vector<const Explanation*> rowsWithExplanations() {
    std::vector<const Explanation*> rows;
    for (const MessageEntry& entry : messageTable()) {
        if (!entry.explanation.empty()) {
            rows.push_back(&entry);
        }
    }
    return rows;
}

} // namespace

std::span<const Explanation* const> explanations() {
    // A function-local static, so the list is built on the first call only and every later call
    // returns the same rows.
    static const std::vector<const Explanation*> rows = rowsWithExplanations();
    return rows;
}

const Explanation* findExplanation(MessageId id) {
    // The id indexes the table directly, so the table's rows must stand in MessageId order and
    // `id` must be in range.
    const MessageEntry& entry = messageTable()[static_cast<size_t>(id)];
    return entry.explanation.empty() ? nullptr : &entry;
}

std::string explain(MessageId id, std::string_view line) {
    // With no program and line -1, the full form below falls through to `typedLine`.
    return explain(id, ExplainContext{{}, -1, nullptr, {}, line});
}

std::string explain(MessageId id, const ExplainContext& context) {
    const Explanation* entry = findExplanation(id);
    if (entry == nullptr) {
        return {};
    }
    // A blocked move's advice comes only from the count and the recorded block; program and line
    // advice are not consulted for it.
    if (isBlockedMove(id)) {
        std::string advice = blockedMoveAdvice(id, context.shown, context.block);
        return advice.empty() ? std::string(entry->explanation) : advice; // no count shown: the general text
    }
    if (entry->program != nullptr) {
        if (std::string advice = entry->program({context.lines, context.line}); !advice.empty()) {
            return advice;
        }
    }
    // The index counts only when it lies inside `lines`: with line -1 or an empty program, the
    // typed line is used instead.
    const bool known = context.line >= 0 && static_cast<size_t>(context.line) < context.lines.size();
    const std::string_view line =
        known ? std::string_view(context.lines[static_cast<size_t>(context.line)]) : context.typedLine;
    const std::string advice = entry->line != nullptr ? entry->line(line) : std::string();
    return advice.empty() ? std::string(entry->explanation) : advice;
}

} // namespace kuzbrik
