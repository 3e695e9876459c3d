// The executor's trail over the field: for each cell, whether the executor stood on it and the
// directions it left it in. A run's timeline keeps it; the board picture draws it faintly.
#pragma once

#include "field/board.h"

#include <array>
#include <cstdint>

namespace kuzbrik {

enum TrailBits : std::uint8_t {
    kTrailUp = 1,
    kTrailDown = 2,
    kTrailLeft = 4,
    kTrailRight = 8,
    kTrailVisited = 16,
};

// Index (y - 1) * 8 + (x - 1) for the cell (x, y).
using Trail = std::array<std::uint8_t, kFieldSize * kFieldSize>;

inline std::uint8_t trailBit(char direction) {
    switch (direction) {
    case 'u':
        return kTrailUp;
    case 'd':
        return kTrailDown;
    case 'l':
        return kTrailLeft;
    case 'r':
        return kTrailRight;
    default:
        return 0;
    }
}

} // namespace kuzbrik
