// The one uniform random generator of the field: xoshiro256** seeded through splitmix64.
#pragma once

#include "field/chooser.h"

#include <array>
#include <cstdint>

namespace kuzbrik {

class Random : public Chooser {
public:
    explicit Random(std::uint64_t seed);

    // Uniform choices for the instantiation of a run.
    int choose(int count) override { return below(count); }

    // Uniform in 0..n-1; 0 when n <= 0.
    int below(int n);
    std::uint64_t next();

private:
    std::array<std::uint64_t, 4> state_{};
};

// A seed that differs from run to run.
std::uint64_t seedFromClock();

} // namespace kuzbrik
