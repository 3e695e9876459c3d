// The one uniform random generator of the field: xoshiro256** seeded through splitmix64.
#pragma once

#include <array>
#include <cstdint>

namespace kuzbrik {

class Random {
public:
    explicit Random(std::uint64_t seed);

    // Uniform in 0..n-1; 0 when n <= 0.
    int below(int n);
    std::uint64_t next();

private:
    std::array<std::uint64_t, 4> state_{};
};

// A seed that differs from run to run.
std::uint64_t seedFromClock();

} // namespace kuzbrik
