/*
 * Counts, numbers and rebuilds a task's variants by running instantiateField with special
 * choosers. choiceCounts runs it on a copy with a chooser that always picks 0 and records each
 * count asked, and variantCount multiplies them. VariantChooser feeds a number's mixed-radix
 * digits back as choices, lowest first, and variantOf builds that number from digits.
 */
#include "field/variants.h"

#include "field/field_ops.h"

#include <algorithm>

namespace kuzbrik {
namespace {

// Takes the first possibility of every choice and writes down how many there were.
class RecordingChooser : public Chooser {
public:
    int choose(int count) override {
        counts.push_back(count);
        return 0;
    }
    std::vector<int> counts;
};

} // namespace

std::vector<int> choiceCounts(const Board& board) {
    // A copy, so the caller's pole stays as it was.
    Board probe = board;
    RecordingChooser recorder;
    instantiateField(probe, recorder);
    return recorder.counts;
}

VariantNumber variantCount(const Board& board) {
    VariantNumber total = 1;
    for (const int count : choiceCounts(board)) {
        // A choice with no possibilities counts as 1 instead of making the total 0; counts {3, 2}
        // give 6.
        total *= static_cast<VariantNumber>(std::max(count, 1));
    }
    return total;
}

int VariantChooser::choose(int count) {
    // A count of 0 or 1 uses no digit, matching the weight of 1 that variantOf gives it.
    if (count <= 1) {
        return 0;
    }
    const auto radix = static_cast<VariantNumber>(count);
    // For counts {3, 2} and variant 6: rest 5 gives choice 2 and rest 1, then choice 1;
    // variantOf({3, 2}, {2, 1}) is 2 + 3 + 1 = 6.
    const int digit = static_cast<int>(rest_ % radix);
    rest_ /= radix;
    return digit;
}

void instantiateVariant(Board& board, VariantNumber variant) {
    VariantChooser chooser(variant);
    instantiateField(board, chooser);
}

VariantNumber variantOf(const std::vector<int>& counts, const std::vector<int>& digits) {
    VariantNumber number = 0;
    VariantNumber weight = 1;
    for (std::size_t i = 0; i < counts.size() && i < digits.size(); ++i) {
        number += weight * static_cast<VariantNumber>(digits[i]);
        weight *= static_cast<VariantNumber>(std::max(counts[i], 1));
    }
    return number + 1;
}

std::string variantText(VariantNumber variant) {
    std::string digits;
    // do-while, so 0 still prints as "0".
    do {
        digits += static_cast<char>('0' + static_cast<int>(variant % 10));
        variant /= 10;
    } while (variant != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::optional<VariantNumber> parseVariant(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    constexpr VariantNumber kMax = ~VariantNumber{0};
    VariantNumber value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<VariantNumber>(c - '0');
        // value * 10 + digit stays within kMax exactly when value <= (kMax - digit) / 10.
        if (value > (kMax - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

} // namespace kuzbrik
