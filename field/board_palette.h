// The colours the window draws the board in, as plain RGB values, for pictures drawn without Qt
// (the SVG boards of a class report). They are the window's own: a test compares the two.
#pragma once

#include <cstdint>
#include <optional>

namespace kuzbrik {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBoardGridColour{0, 0, 128};     // the navy grid
inline constexpr Rgb kBoardWallFill{0, 0, 0};         // walls and hidden cells
inline constexpr Rgb kBoardWallOutline{255, 0, 0};    // their red frame
inline constexpr Rgb kBoardCubeOutline{0, 0, 0};      // a cube's frame and inner square
inline constexpr Rgb kBoardTextColour{255, 255, 255}; // letters and "?" marks
inline constexpr Rgb kBoardFreeCell{255, 255, 255};

// The colour of a cube digit: 1 green, 2 blue, 3 red, 4 yellow, 5 (a letter's) and 6 gray.
inline std::optional<Rgb> boardCubeColour(int digit) {
    switch (digit) {
    case 1:
        return Rgb{0, 128, 0};
    case 2:
        return Rgb{0, 0, 255};
    case 3:
        return Rgb{255, 0, 0};
    case 4:
        return Rgb{255, 255, 0};
    case 5:
    case 6:
        return Rgb{128, 128, 128};
    default:
        return std::nullopt;
    }
}

} // namespace kuzbrik
