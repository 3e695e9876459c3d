#include "field_render/jpeg.h"

#include "field/task_files.h"
#include "text/file_limits.h"
#include "text/textfile.h"

#include <turbojpeg.h>

#include <memory>
#include <string_view>

namespace kuzbrik {

namespace {

struct TjHandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjHandleCloser>;

// Pictures larger than this are refused instead of allocating gigabytes for a forged header; a
// photograph from a camera (up to 40 megapixels) still loads.
constexpr int kMaxSide = 16384;
constexpr long long kMaxPixels = 40'000'000;

Result<QImage> failure(const std::string& displayName, const std::string& problem) {
    return Result<QImage>::failure("файл " + displayName + " " + problem);
}

struct JpegHeader {
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
};

// The header when it describes a picture we can decode, else the problem.
Result<JpegHeader> readHeader(tjhandle handle, std::string_view bytes) {
    JpegHeader header;
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // A header cut off right after the start marker reads as a picture of no size.
    if (tjDecompressHeader3(handle, data, static_cast<unsigned long>(bytes.size()), &header.width,
                            &header.height, &header.subsampling, &header.colorspace) != 0 ||
        header.width <= 0 || header.height <= 0) {
        return Result<JpegHeader>::failure("не является рисунком JPEG");
    }
    if (header.width > kMaxSide || header.height > kMaxSide ||
        static_cast<long long>(header.width) * header.height > kMaxPixels) {
        return Result<JpegHeader>::failure("содержит слишком большой рисунок");
    }
    return header;
}

bool isCmyk(const JpegHeader& header) {
    return header.colorspace == TJCS_CMYK || header.colorspace == TJCS_YCCK;
}

// CMYK pictures come from print work, and nearly all of them from Adobe's programs, which store the
// inks inverted: 255 means no ink. The inverted values multiply into RGB directly, R = C * K / 255
// and so on; the fourth byte of each pixel becomes the unused one of RGBX.
void cmykToRgb(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        unsigned char* pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            const int black = pixel[3];
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<unsigned char>((pixel[channel] * black + 127) / 255);
            }
            pixel[3] = 255;
        }
    }
}

Result<QImage> decodeJpegBytes(std::string_view bytes, const std::string& displayName) {
    TjHandle handle(tjInitDecompress());
    if (!handle) {
        return failure(displayName, "не разобран: декодер JPEG не запустился");
    }
    const Result<JpegHeader> read = readHeader(handle.get(), bytes);
    if (!read.ok()) {
        return failure(displayName, read.error());
    }
    const JpegHeader& header = read.value();
    // A CMYK picture is decoded to its four inks in place, in an image of four bytes a pixel.
    const bool cmyk = isCmyk(header);
    QImage image(header.width, header.height, cmyk ? QImage::Format_RGBX8888 : QImage::Format_RGB888);
    if (image.isNull()) {
        return failure(displayName, "не помещается в память");
    }
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int pitch = static_cast<int>(image.bytesPerLine());
    if (tjDecompress2(handle.get(), data, static_cast<unsigned long>(bytes.size()), image.bits(),
                      header.width, pitch, header.height, cmyk ? TJPF_CMYK : TJPF_RGB,
                      TJFLAG_ACCURATEDCT) != 0 &&
        tjGetErrorCode(handle.get()) == TJERR_FATAL) {
        // A truncated file still decodes, with a warning and gray below the cut; only a real error is
        // refused.
        return failure(displayName, "повреждён");
    }
    if (cmyk) {
        cmykToRgb(image);
    }
    return image;
}

} // namespace

Result<QImage> decodeJpegFile(const std::string& path, const std::string& displayName) {
    const FileResult file = readFileBytes(path, kMaxPictureFileBytes);
    if (!file.ok()) {
        return Result<QImage>::failure(describeReadFailure(displayName, file.error()));
    }
    if (file.value().empty()) {
        return failure(displayName, "пуст");
    }
    return decodeJpegBytes(file.value(), displayName);
}

std::string encodeJpeg(const QImage& image, int quality) {
    if (image.isNull()) {
        return {};
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const TjHandle handle(tjInitCompress());
    if (!handle) {
        return {};
    }
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int status =
        tjCompress2(handle.get(), rgb.constBits(), rgb.width(), static_cast<int>(rgb.bytesPerLine()),
                    rgb.height(), TJPF_RGB, &jpeg, &size, TJSAMP_444, quality, 0);
    std::string bytes;
    if (status == 0 && jpeg != nullptr) {
        bytes.assign(reinterpret_cast<const char*>(jpeg), size);
    }
    tjFree(jpeg);
    return bytes;
}

} // namespace kuzbrik
