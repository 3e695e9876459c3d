/*
 * Builds test inputs in memory: one-colour RGB JPEGs through TurboJPEG, one-colour four-channel
 * JPEGs through libjpeg in a chosen colour space, and field-file text. FieldText starts every cell
 * at the default group, set overwrites one six-character group, and text joins the rows with CRLF
 * and appends any extra lines. cells runs that text through parseFieldFile, so a test gets the
 * Grid the parser reads from it.
 */
#include "test_files.h"

#include "field/field_file.h"

#include <gtest/gtest.h>

#include <cstdio> // before jpeglib.h, which uses FILE
#include <cstdlib>
#include <jpeglib.h>
#include <stdexcept>
#include <turbojpeg.h>
#include <vector>

namespace kuzbrik::testing {

std::string jpegBytes(int width, int height, QColor colour) {
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height * 3));
    for (int i = 0; i < width * height; ++i) {
        pixels.push_back(static_cast<unsigned char>(colour.red()));
        pixels.push_back(static_cast<unsigned char>(colour.green()));
        pixels.push_back(static_cast<unsigned char>(colour.blue()));
    }
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int status =
        tjCompress2(handle, pixels.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 95, 0);
    std::string bytes;
    if (status == 0) {
        bytes.assign(reinterpret_cast<const char*>(jpeg), size);
    }
    tjFree(jpeg);
    tjDestroy(handle);
    if (bytes.empty()) {
        throw std::runtime_error("tjCompress2 failed");
    }
    return bytes;
}

// TurboJPEG writes CMYK pixels only as YCCK, so the plain libjpeg encoder makes both kinds. It writes
// the Adobe marker that tells the decoder the colour space.
std::string cmykJpegBytes(int width, int height, const std::array<unsigned char, 4>& inks, CmykSpace space) {
    // Both structs are zero-initialised before libjpeg fills them in. With the standard error
    // manager, a libjpeg error exits the process instead of returning.
    jpeg_compress_struct compressor{};
    jpeg_error_mgr errors{};
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest has libjpeg allocate the output buffer and fill in jpeg and size when
    // compression finishes. The buffer is released with free below.
    jpeg_mem_dest(&compressor, &jpeg, &size);
    compressor.image_width = static_cast<JDIMENSION>(width);
    compressor.image_height = static_cast<JDIMENSION>(height);
    compressor.input_components = 4;
    compressor.in_color_space = JCS_CMYK;
    // jpeg_set_defaults reads in_color_space, so it must come after that is set.
    // jpeg_set_colorspace then picks the colour space stored in the file.
    jpeg_set_defaults(&compressor);
    jpeg_set_colorspace(&compressor, space == CmykSpace::Cmyk ? JCS_CMYK : JCS_YCCK);
    jpeg_set_quality(&compressor, 95, TRUE);
    jpeg_start_compress(&compressor, TRUE);
    std::vector<unsigned char> row;
    // Builds one row of width pixels, four bytes each, all with the same inks. The same row is
    // written for every scanline because the picture has one colour.
    for (int x = 0; x < width; ++x) {
        row.insert(row.end(), inks.begin(), inks.end());
    }
    while (compressor.next_scanline < compressor.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&compressor, rows, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    std::string bytes(reinterpret_cast<const char*>(jpeg), size);
    std::free(jpeg);
    return bytes;
}

FieldText::FieldText() {
    for (auto& row : rows) {
        for (int x = 0; x < 8; ++x) {
            row += "0q0000";
        }
    }
}

FieldText& FieldText::set(int x, int y, const std::string& group) {
    // For example, set(8, 1, g) replaces characters 42 to 47 of the first row.
    rows[y - 1].replace(static_cast<std::size_t>((x - 1) * 6), 6, group);
    return *this;
}

Grid FieldText::cells() const {
    const Result<FieldFile> parsed = parseFieldFile(text(), "T.kzb");
    EXPECT_TRUE(parsed.ok()) << parsed.error();
    // A parse failure is already recorded by EXPECT_TRUE, and an empty Grid comes back so the test
    // can go on.
    return parsed.ok() ? parsed.value().cells : Grid{};
}

std::string FieldText::text(const std::string& extraLines) const {
    std::string out;
    for (const auto& row : rows) {
        // Each row ends in CRLF. extraLines follow the eighth row unchanged, which is how tests
        // append old-format start lines.
        out += row + "\r\n";
    }
    return out + extraLines;
}

} // namespace kuzbrik::testing
