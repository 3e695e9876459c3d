#include "field/jpeg.h"

#include "field/task_files.h"
#include "text/textfile.h"

#include <turbojpeg.h>

#include <memory>

namespace kuzbrik {

namespace {

struct TjHandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjHandleCloser>;

// Pictures larger than this are refused instead of allocating gigabytes for a forged header.
constexpr int kMaxSide = 4096;

JpegResult failure(const std::string& displayName, const std::string& problem) {
    return {false, {}, "файл " + displayName + " " + problem};
}

} // namespace

JpegResult decodeJpegFile(const std::string& path, const std::string& displayName) {
    const FileResult file = readFileBytes(path);
    if (!file.ok) {
        return {false, {}, describeReadFailure(displayName, file.error)};
    }
    const std::string& bytes = file.text;
    if (bytes.empty()) {
        return failure(displayName, "пуст");
    }
    TjHandle handle(tjInitDecompress());
    if (!handle) {
        return failure(displayName, "не разобран: декодер JPEG не запустился");
    }
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    // A header cut off right after the start marker reads as a picture of no size.
    if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling, &colorspace) != 0 ||
        width <= 0 || height <= 0) {
        return failure(displayName, "не является рисунком JPEG");
    }
    if (colorspace == TJCS_CMYK || colorspace == TJCS_YCCK) {
        return failure(displayName, "записан в цветах CMYK, такие рисунки не поддерживаются");
    }
    if (width > kMaxSide || height > kMaxSide) {
        return failure(displayName, "содержит слишком большой рисунок");
    }
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull()) {
        return failure(displayName, "не помещается в память");
    }
    const int pitch = static_cast<int>(image.bytesPerLine());
    if (tjDecompress2(handle.get(), data, size, image.bits(), width, pitch, height, TJPF_RGB,
                      TJFLAG_ACCURATEDCT) != 0) {
        // A truncated file still decodes with a warning; only a real error is refused.
        if (tjGetErrorCode(handle.get()) == TJERR_FATAL) {
            return failure(displayName, "повреждён");
        }
    }
    return {true, image, {}};
}

} // namespace kuzbrik
