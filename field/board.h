// The field: the task's grid, the working grid and the executor's place and facing.
#pragma once

#include <array>
#include <string>

namespace kuzbrik {

// Cell codes.
inline constexpr char32_t kFree = U'0';
inline constexpr char32_t kGreenCube = U'1';
inline constexpr char32_t kBlueCube = U'2';
inline constexpr char32_t kRedCube = U'3';
inline constexpr char32_t kYellowCube = U'4';
inline constexpr char32_t kLetterCube = U'5';
inline constexpr char32_t kGrayCube = U'6';
inline constexpr char32_t kWall = U'7';
inline constexpr char32_t kHidden = U'8';
inline constexpr char32_t kUnknownColour = U'9';
inline constexpr char32_t kStart = U'A';
inline constexpr char32_t kMarkedHidden = U'/';
inline constexpr char32_t kMarkedWall = U's';

inline constexpr int kFieldSize = 8;

// One cell. `colors[1..4]` are the colour digits of a '9' cell; `colors[0]` is unused.
struct TCell {
    int dx = 0;
    int dy = 0;
    char32_t kind = 0;
    std::string letter;
    std::array<int, 5> colors{};
};

// Indexed [x][y], x the column and y the row, 1..8; indices 0 and 9 are a border that is never written.
using Grid = std::array<std::array<TCell, kFieldSize + 2>, kFieldSize + 2>;

struct Board {
    Grid taskPole;
    Grid pole;
    int posX = 1;
    int posY = 1;
    char heading = 'u';
    int posDX = 0;
    int posDY = 0;
    int startCount = 1;
};

// A cell of the play area, x the column and y the row, 1..8 each.
struct Place {
    int x = 0;
    int y = 0;
    bool operator==(const Place&) const = default;
};

inline bool onField(int x, int y) {
    return x >= 1 && x <= kFieldSize && y >= 1 && y <= kFieldSize;
}

// One step in a direction 'u', 'd', 'l' or 'r'.
inline int stepX(char direction) {
    return direction == 'l' ? -1 : direction == 'r' ? 1 : 0;
}
inline int stepY(char direction) {
    return direction == 'u' ? -1 : direction == 'd' ? 1 : 0;
}

} // namespace kuzbrik
