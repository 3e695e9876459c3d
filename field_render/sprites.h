// The executor's pictures (pics/kz1.bmp .. pics/kz5.bmp) and the grid picture setka.bmp, read from
// the data folder at start-up.
#pragma once

#include "text/result.h"

#include <QImage>
#include <array>
#include <string>

namespace kuzbrik {

inline constexpr int kSpriteSize = 35;

// Sprite indexes: the executor facing up, right, down, left, and the mark of a possible start place.
inline constexpr int kSpriteUp = 0;
inline constexpr int kSpriteRight = 1;
inline constexpr int kSpriteDown = 2;
inline constexpr int kSpriteLeft = 3;
inline constexpr int kSpriteStartMark = 4;
inline constexpr int kSpriteCount = 5;

// The five 35 x 35 sprites; white is their transparent colour.
struct Sprites {
    std::array<QImage, kSpriteCount> images;
};

// `sprite` drawn `scale` times larger, round(width * scale) by round(height * scale) pixels. At a
// whole scale every pixel becomes a square block (crisp, and white stays exactly white, the
// transparent colour). At other scales the picture is smoothed; its white is made transparent first,
// so that smoothed edges fade into what lies beneath rather than into white, and the result has an
// alpha channel. A scale that is not a positive number counts as 1.
QImage scaledSprite(const QImage& sprite, double scale);

// Reads pics/kz1.bmp .. pics/kz5.bmp under `dataDir` (folder and file names matched ignoring case).
// Each must be a BMP picture of 35 x 35 pixels; an error names the file and the reason, in Russian.
Result<Sprites> loadSprites(const std::string& dataDir);

// Reads setka.bmp under `dataDir` into a 280 x 280 picture: the file is placed unscaled at the top
// left corner, and a smaller file leaves the rest white.
Result<QImage> loadGridPicture(const std::string& dataDir);

} // namespace kuzbrik
