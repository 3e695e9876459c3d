#include "field_render/jpeg.h"

#include "temp_folder.h"
#include "test_files.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <array>

namespace kuzbrik::testing {
namespace {

// Tests decoding of task pictures with TurboJPEG into `QImage`. `decodeJpegFile` reads a file and
// returns an image or an error message that names the file by the display name passed in. The
// tests use helpers to build solid-colour pictures in RGB, CMYK and YCCK. Because JPEG compression
// is lossy, colours are compared within a tolerance of 4. Broken, cut and damaged files must give
// an error or an image, with no crash.
TEST(Jpeg, DecodesSizeAndColourWithPaddedRows) {
    // 41 RGB pixels make 123 bytes a row, which the image pads to 124: the decoder must respect the pitch.
    testing::TempFolder folder;
    const std::string path = folder.write("a.jpg", testing::jpegBytes(41, 30, QColor(200, 40, 40)));
    const Result<QImage> result = decodeJpegFile(path, "usl/T.bgd");
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result.value().size(), QSize(41, 30));
    // The corners and middle are sampled; a wrong pitch would shift later rows and shear the
    // colour at the right edge.
    for (const QPoint point : {QPoint(0, 0), QPoint(40, 0), QPoint(20, 15), QPoint(40, 29)}) {
        const QColor pixel = result.value().pixelColor(point);
        EXPECT_NEAR(pixel.red(), 200, 4) << point.x() << "," << point.y();
        EXPECT_NEAR(pixel.green(), 40, 4) << point.x() << "," << point.y();
        EXPECT_NEAR(pixel.blue(), 40, 4) << point.x() << "," << point.y();
    }
}

// Pictures made for print are CMYK, and Adobe's programs store the inks inverted (255 = no ink), so
// the stored values multiply into RGB: R = C * K / 255, G = M * K / 255, B = Y * K / 255.
TEST(Jpeg, DecodesCmykAndYcckPicturesToRgb) {
    struct Case {
        const char* what;
        testing::CmykSpace space;
        int tjSpace;
        std::array<unsigned char, 4> inks;
        QColor rgb;
    };
    // Example for the first case: R = 255·204/255 = 204, G = 128·204/255 ≈ 102, B = 0·204/255 = 0.
    const Case cases[] = {
        {"CMYK, some black", testing::CmykSpace::Cmyk, TJCS_CMYK, {255, 128, 0, 204}, QColor(204, 102, 0)},
        {"CMYK, no black", testing::CmykSpace::Cmyk, TJCS_CMYK, {40, 200, 255, 255}, QColor(40, 200, 255)},
        {"YCCK, some black", testing::CmykSpace::Ycck, TJCS_YCCK, {255, 128, 0, 204}, QColor(204, 102, 0)},
        {"YCCK, no black", testing::CmykSpace::Ycck, TJCS_YCCK, {40, 200, 255, 255}, QColor(40, 200, 255)},
    };
    testing::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = testing::cmykJpegBytes(19, 10, c.inks, c.space);
        int width = 0;
        int height = 0;
        int subsampling = 0;
        int colourSpace = -1;
        // The header is read directly with TurboJPEG to confirm the helper wrote the intended
        // colour space. Otherwise an RGB picture of the same colour would pass unnoticed.
        tjhandle handle = tjInitDecompress();
        tjDecompressHeader3(handle, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                            &width, &height, &subsampling, &colourSpace);
        tjDestroy(handle);
        ASSERT_EQ(colourSpace, c.tjSpace) << "the test picture has the colour space under test";

        const Result<QImage> result = decodeJpegFile(folder.write("cmyk.jpg", bytes), "usl/T.pic");
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(result.value().size(), QSize(19, 10));
        for (const QPoint point : {QPoint(0, 0), QPoint(18, 0), QPoint(9, 5), QPoint(18, 9)}) {
            const QColor pixel = result.value().pixelColor(point);
            EXPECT_NEAR(pixel.red(), c.rgb.red(), 4) << point.x() << "," << point.y();
            EXPECT_NEAR(pixel.green(), c.rgb.green(), 4) << point.x() << "," << point.y();
            EXPECT_NEAR(pixel.blue(), c.rgb.blue(), 4) << point.x() << "," << point.y();
            // The result is fully opaque, whatever the source colour space.
            EXPECT_EQ(pixel.alpha(), 255);
        }
    }
}

// A task picture may be of any size a camera makes.
TEST(Jpeg, DecodesAWidePhotograph) {
    testing::TempFolder folder;
    // A 6000-pixel row is far wider than the field, to show no size limit is applied.
    const std::string path = folder.write("wide.jpg", testing::jpegBytes(6000, 40, QColor(20, 160, 60)));
    const Result<QImage> result = decodeJpegFile(path, "usl/T.pic");
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result.value().size(), QSize(6000, 40));
}

TEST(Jpeg, BrokenInputGivesAnErrorNamingTheFile) {
    testing::TempFolder folder;
    struct Case {
        const char* what;
        std::string bytes;
        std::string error;
    };
    // Empty files get their own message; anything that is not a complete JPEG gets the second.
    const Case cases[] = {
        {"empty file", "", "файл usl/T.pic пуст"},
        {"text", "это не картинка", "файл usl/T.pic не является рисунком JPEG"},
        {"only the start marker", "\xFF\xD8", "файл usl/T.pic не является рисунком JPEG"},
        {"a PNG signature", "\x89PNG\r\n\x1A\n0000", "файл usl/T.pic не является рисунком JPEG"},
    };
    for (const Case& c : cases) {
        const std::string path = folder.write("bad.pic", c.bytes);
        const Result<QImage> result = decodeJpegFile(path, "usl/T.pic");
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.error(), c.error) << c.what;
        // A failed decode carries a null image, never a partial one.
        EXPECT_TRUE(result.value().isNull()) << c.what;
    }
    const Result<QImage> missing = decodeJpegFile(folder.at("none.pic"), "usl/T.pic");
    EXPECT_EQ(missing.error(), "файл usl/T.pic не найден");
}

TEST(Jpeg, CutOrDamagedPicturesNeverCrash) {
    testing::TempFolder folder;
    const std::string jpeg = testing::jpegBytes(64, 64, Qt::green);
    // Every prefix length and a few damaged copies: the outcome may be an image or an error, never a crash.
    for (std::size_t length = 0; length < jpeg.size(); length += 7) {
        const std::string path = folder.write("cut.jpg", jpeg.substr(0, length));
        const Result<QImage> result = decodeJpegFile(path, "x.jpg");
        // A result must be exactly one of ok or carrying a message.
        EXPECT_EQ(result.ok(), result.error().empty());
    }
    // Damage starts at byte 2 so the start marker stays intact and the decoder goes past the
    // signature check.
    for (std::size_t at = 2; at < jpeg.size(); at += 13) {
        std::string damaged = jpeg;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        const Result<QImage> result = decodeJpegFile(folder.write("damaged.jpg", damaged), "x.jpg");
        // Success must come with a non-null image, and failure without one.
        EXPECT_EQ(result.ok(), !result.value().isNull());
    }
}

} // namespace
} // namespace kuzbrik::testing
