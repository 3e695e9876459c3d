// Work items shared by a few threads: each thread takes the next item until none is left.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace kuzbrik::classroom {

// Calls work(i) for every i in [0, count) on `jobs` threads (the caller's among them, never more
// threads than items); returns when every call has returned.
template <typename Work> void parallelFor(std::size_t count, int jobs, const Work& work) {
    std::atomic<std::size_t> next{0};
    const auto take = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
    const int threads =
        std::clamp(jobs, 1, static_cast<int>(std::max<std::size_t>(std::min<std::size_t>(count, 1024), 1)));
    std::vector<std::jthread> helpers;
    for (int i = 1; i < threads; ++i) {
        helpers.emplace_back(take);
    }
    take();
} // the helpers join as they go out of scope

} // namespace kuzbrik::classroom
