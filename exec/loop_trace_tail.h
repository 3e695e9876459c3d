// The last entries of a loop trace: what the window's «Циклы:» list can show. A long run would
// otherwise keep one entry per pass of every loop; only the newest are kept, with a count of the
// entries left out before them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

// How many loop trace entries a host keeps: the window's list and the headless run alike.
inline constexpr int kLoopTraceKept = 1000;

class LoopTraceTail {
public:
    explicit LoopTraceTail(int capacity = kLoopTraceKept);

    void clear();
    // The entry is copied into a slot that is reused once the tail is full, so a long run stops
    // allocating after its first `capacity` entries.
    void append(std::string_view entry);

    int size() const { return static_cast<int>(slots_.size()); }
    long long leftOut() const { return total_ - static_cast<long long>(slots_.size()); }
    long long total() const { return total_; }
    // The kept entries, oldest first.
    std::vector<std::string> entries() const;

private:
    std::size_t capacity_;
    std::vector<std::string> slots_;
    std::size_t oldest_ = 0; // the slot of the oldest entry once the tail is full
    long long total_ = 0;
};

} // namespace kuzbrik
