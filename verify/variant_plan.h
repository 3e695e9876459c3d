// Which variants of a task a check runs: all of them while there are not too many, otherwise a
// large sample drawn with a fixed seed, so that the same check always meets the same variants.
#pragma once

#include "field/board.h"
#include "field/variants.h"

#include <cstdint>
#include <vector>

namespace kuzbrik {

// Up to this many variants every one is checked; a solution takes well under a second for them.
inline constexpr VariantNumber kEnumerationLimit = 100000;
// Beyond it this many distinct variants are drawn.
inline constexpr int kSampleSize = 10000;
inline constexpr std::uint64_t kDefaultSampleSeed = 1;

struct VariantPlan {
    VariantNumber total = 1;            // variants the task has
    bool sampled = false;               // `numbers` is a sample, not every variant
    std::vector<VariantNumber> numbers; // in ascending order
};

VariantPlan planVariants(const Board& task, VariantNumber enumerationLimit = kEnumerationLimit,
                         int sampleSize = kSampleSize, std::uint64_t seed = kDefaultSampleSeed);

} // namespace kuzbrik
