/*
 * Keeps the newest loop trace entries in a fixed ring of slots while counting every entry ever
 * appended.
 */
#include "exec/loop_trace_tail.h"

#include <algorithm>

namespace kuzbrik {

// A capacity of 0 or less becomes 1.
LoopTraceTail::LoopTraceTail(int capacity) : capacity_(static_cast<std::size_t>(std::max(capacity, 1))) {}

void LoopTraceTail::clear() {
    slots_.clear();
    oldest_ = 0;
    total_ = 0;
}

void LoopTraceTail::append(std::string_view entry) {
    ++total_;
    if (slots_.size() < capacity_) {
        slots_.emplace_back(entry);
        return;
    }
    slots_[oldest_].assign(entry);
    oldest_ = (oldest_ + 1) % capacity_;
}

std::vector<std::string> LoopTraceTail::entries() const {
    std::vector<std::string> inOrder;
    inOrder.reserve(slots_.size());
    // Before the tail is full, oldest_ is 0 and the order is the append order. With capacity 3 and
    // entries a to d, the slots hold d, b, c, oldest_ is 1 and the result is b, c, d.
    const auto oldest = slots_.begin() + static_cast<std::ptrdiff_t>(oldest_);
    inOrder.insert(inOrder.end(), oldest, slots_.end());
    inOrder.insert(inOrder.end(), slots_.begin(), oldest);
    return inOrder;
}

} // namespace kuzbrik
