// Test helpers: a temporary data folder and small JPEG pictures made on the spot.
#pragma once

#include <QColor>
#include <QImage>
#include <array>
#include <filesystem>
#include <string>

namespace kuzbrik::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` to the file at `relative`, creating folders on the way; returns the full path.
    std::string write(const std::string& relative, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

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
};

} // namespace kuzbrik::test
