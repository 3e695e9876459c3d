// The variants of a task: every concrete board its open choices can make, each with a number that
// reproduces it. A variant number is a mixed-radix number whose digits are the choices of the
// instantiation in the order instantiateField asks them, the first choice in the lowest digit;
// variants are numbered from 1 so that a teacher reads "вариант 1" for the first.
#pragma once

#include "field/board.h"
#include "field/chooser.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

// Wide enough for every loadable field: at most 63 cells of four colours and one start cell make
// 4^63 variants, below 2^128.
using VariantNumber = unsigned __int128;

// How many possibilities each choice of an instantiation of the task has, in the order they are
// asked. The shape of a task's regions does not depend on the choices, so neither do these counts.
std::vector<int> choiceCounts(const Board& board);

// The product of the choice counts: the number of variants, at least 1.
VariantNumber variantCount(const Board& board);

// Hands out the digits of a variant number as choices.
class VariantChooser : public Chooser {
public:
    // `variant` counts from 1.
    explicit VariantChooser(VariantNumber variant) : rest_(variant - 1) {}
    int choose(int count) override;

private:
    VariantNumber rest_;
};

// Instantiates variant `variant` (1..variantCount) of the board's task in `pole`, as a run would.
void instantiateVariant(Board& board, VariantNumber variant);

// The number of the variant that these choices (one digit per choice count) make.
VariantNumber variantOf(const std::vector<int>& counts, const std::vector<int>& digits);

std::string variantText(VariantNumber variant);
// A decimal number without sign or blanks that fits; nothing otherwise.
std::optional<VariantNumber> parseVariant(std::string_view text);

} // namespace kuzbrik
