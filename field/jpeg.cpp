#include "field/jpeg.h"

#include "field/task_files.h"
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

JpegResult failure(const std::string& displayName, const std::string& problem) {
    return {false, {}, "файл " + displayName + " " + problem};
}

struct JpegHeader {
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
};

// An empty string when the header describes a picture we can decode, else the problem.
std::string checkHeader(tjhandle handle, std::string_view bytes, JpegHeader& header) {
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // A header cut off right after the start marker reads as a picture of no size.
    if (tjDecompressHeader3(handle, data, static_cast<unsigned long>(bytes.size()), &header.width,
                            &header.height, &header.subsampling, &header.colorspace) != 0 ||
        header.width <= 0 || header.height <= 0) {
        return "не является рисунком JPEG";
    }
    if (header.colorspace == TJCS_CMYK || header.colorspace == TJCS_YCCK) {
        return "записан в цветах CMYK, такие рисунки не поддерживаются";
    }
    if (header.width > kMaxSide || header.height > kMaxSide ||
        static_cast<long long>(header.width) * header.height > kMaxPixels) {
        return "содержит слишком большой рисунок";
    }
    return {};
}

JpegResult decodeJpegBytes(std::string_view bytes, const std::string& displayName) {
    TjHandle handle(tjInitDecompress());
    if (!handle) {
        return failure(displayName, "не разобран: декодер JPEG не запустился");
    }
    JpegHeader header;
    if (std::string problem = checkHeader(handle.get(), bytes, header); !problem.empty()) {
        return failure(displayName, problem);
    }
    QImage image(header.width, header.height, QImage::Format_RGB888);
    if (image.isNull()) {
        return failure(displayName, "не помещается в память");
    }
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int pitch = static_cast<int>(image.bytesPerLine());
    if (tjDecompress2(handle.get(), data, static_cast<unsigned long>(bytes.size()), image.bits(),
                      header.width, pitch, header.height, TJPF_RGB, TJFLAG_ACCURATEDCT) != 0 &&
        tjGetErrorCode(handle.get()) == TJERR_FATAL) {
        // A truncated file still decodes, with a warning and gray below the cut; only a real error is
        // refused.
        return failure(displayName, "повреждён");
    }
    return {true, image, {}};
}

} // namespace

JpegResult decodeJpegFile(const std::string& path, const std::string& displayName) {
    const FileResult file = readFileBytes(path);
    if (!file.ok) {
        return {false, {}, describeReadFailure(displayName, file.error)};
    }
    if (file.text.empty()) {
        return failure(displayName, "пуст");
    }
    return decodeJpegBytes(file.text, displayName);
}

} // namespace kuzbrik
