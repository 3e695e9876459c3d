// Work items shared by a few threads: each thread takes the next item until none is left.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace kuzbrik::classroom {

// How many threads parallelFor runs for `count` items and `jobs` asked: never more than the items.
inline int parallelThreads(std::size_t count, int jobs) {
    return static_cast<int>(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(jobs, 1)), 1,
                                                    std::max<std::size_t>(count, 1)));
}

// Calls work(i, worker) for every i in [0, count) on parallelThreads(count, jobs) threads, the
// caller's among them; `worker` (0 .. threads - 1) names the thread, so that each may keep things
// of its own. Returns when every call has returned.
template <typename Work> void parallelFor(std::size_t count, int jobs, const Work& work) {
    std::atomic<std::size_t> next{0};
    const auto take = [&](int worker) {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i, worker);
        }
    };
    const int threads = parallelThreads(count, jobs);
    std::vector<std::jthread> helpers;
    for (int worker = 1; worker < threads; ++worker) {
        helpers.emplace_back(take, worker);
    }
    take(0);
} // the helpers join as they go out of scope

} // namespace kuzbrik::classroom
