// Test helpers: the bytes of small JPEG pictures and of field files, made on the spot.
#pragma once

#include "field/board.h"

#include <QColor>
#include <QImage>
#include <array>
#include <string>

namespace kuzbrik::testing {

// JPEG bytes of a picture filled with one colour.
std::string jpegBytes(int width, int height, QColor colour);

// JPEG bytes of a CMYK picture filled with one colour, `inks` as stored in the file (C, M, Y, K, each
// inverted the way Adobe's programs write them), in the CMYK or the YCCK colour space.
enum class CmykSpace { Cmyk, Ycck };
std::string cmykJpegBytes(int width, int height, const std::array<unsigned char, 4>& inks, CmykSpace space);

// A field file text: eight rows of eight groups, every cell "0q0000" except those set by the caller.
struct FieldText {
    std::string rows[8];
    FieldText();
    // Sets the group of cell (x, y), 1-based; `group` must be six single-byte characters.
    FieldText& set(int x, int y, const std::string& group);
    std::string text(const std::string& extraLines = "") const;
    // The cells the text holds, as the field file reader reads them (a failure fails the test).
    Grid cells() const;
};

} // namespace kuzbrik::testing
