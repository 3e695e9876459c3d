/*
 * Gives uniform random choices for instantiating the field, as xoshiro256**: the constructor
 * spreads one seed over four state words with splitmix64, next() advances the state, and below()
 * turns words into unbiased indices that choose() passes to instantiateField.
 */
#include "field/random.h"

#include <chrono>

namespace kuzbrik {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

Random::Random(std::uint64_t seed) {
    // splitmix64 never yields an all-zero state, which xoshiro cannot leave.
    for (auto& word : state_) {
        word = splitmix64(seed);
    }
}

std::uint64_t Random::next() {
    // The result comes from state_[1] before the update.
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::below(int n) {
    if (n <= 0) {
        return 0;
    }
    // Rejection sampling removes the modulo bias.
    const auto range = static_cast<std::uint64_t>(n);
    // limit is the largest multiple of n not above UINT64_MAX; for n = 3 that is UINT64_MAX
    // itself, so only that one value is drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value = next();
    while (value >= limit) {
        value = next();
    }
    return static_cast<int>(value % range);
}

std::uint64_t seedFromClock() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    // Both clocks are mixed so seeds differ between runs.
    std::uint64_t mix = static_cast<std::uint64_t>(ticks) ^ (static_cast<std::uint64_t>(wall) << 1);
    return splitmix64(mix);
}

} // namespace kuzbrik
