/*
 * Chooses the variant numbers a check runs. The total is the product of the task's choice counts.
 * A task at or under either bound gets every number from 1 to total. A larger task gets sampleSize
 * distinct numbers, drawn with a Random seeded by `seed`, so the same seed gives the same sample.
 */
#include "verify/variant_plan.h"

#include "field/random.h"

#include <algorithm>
#include <set>

namespace kuzbrik {
namespace {

// A variant drawn uniformly: each choice uniformly among its possibilities.
VariantNumber drawVariant(const std::vector<int>& counts, Random& random) {
    std::vector<int> digits;
    digits.reserve(counts.size());
    for (const int count : counts) {
        digits.push_back(random.below(count));
    }
    return variantOf(counts, digits);
}

} // namespace

VariantPlan planVariants(const Board& task, VariantNumber enumerationLimit, int sampleSize,
                         std::uint64_t seed) {
    VariantPlan plan;
    const std::vector<int> counts = choiceCounts(task);
    for (const int count : counts) {
        // A count of zero multiplies by 1, so the total never drops to zero: counts {3, 0, 4} give
        // 12.
        plan.total *= static_cast<VariantNumber>(std::max(count, 1));
    }
    // Comparing with sampleSize too means sampling only happens when total exceeds it, so the
    // distinct draw below can always finish.
    if (plan.total <= enumerationLimit || plan.total <= static_cast<VariantNumber>(sampleSize)) {
        for (VariantNumber n = 1; n <= plan.total; ++n) {
            plan.numbers.push_back(n);
        }
        return plan;
    }
    plan.sampled = true;
    Random random(seed);
    std::set<VariantNumber> drawn;
    // The set drops repeats, so drawing continues until sampleSize distinct variants exist; a
    // negative size counts as 0.
    while (drawn.size() < static_cast<std::size_t>(std::max(sampleSize, 0))) {
        drawn.insert(drawVariant(counts, random));
    }
    // The set is already ascending, which is the order VariantPlan promises.
    plan.numbers.assign(drawn.begin(), drawn.end());
    return plan;
}

} // namespace kuzbrik
