#include "field/bmp_header.h"

#include <cstdint>
#include <cstdlib>

namespace kuzbrik {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12; // the old OS/2 header: 16-bit width and height
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

std::uint32_t little(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0; // without its sign: a negative height only means rows run top down
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kUncompressed;
    std::uint32_t imageSize = 0;
};

// The bytes a pixel array of this layout needs, or -1 when only the decoder can tell (compressed).
std::int64_t pixelArrayBytes(const Layout& layout) {
    if (layout.compression != kUncompressed && layout.compression != kBitFields &&
        layout.compression != kAlphaBitFields) {
        return -1;
    }
    const std::int64_t rowBytes = (layout.width * layout.bitCount + 31) / 32 * 4;
    // A row longer than any file we read already tells; the product below then cannot overflow.
    return rowBytes > std::int64_t{1} << 32 ? rowBytes : rowBytes * layout.height;
}

} // namespace

Status checkBmpHeaders(std::string_view bytes) {
    if (bytes.size() < kFileHeaderSize + 4 || bytes.substr(0, 2) != "BM") {
        return Status::failure("не является рисунком BMP");
    }
    const std::uint32_t pixelOffset = little(bytes, 10, 4);
    const std::uint32_t infoSize = little(bytes, kFileHeaderSize, 4);
    const bool core = infoSize == kCoreHeaderSize;
    if (infoSize < kCoreHeaderSize || (!core && infoSize < 40) || bytes.size() < kFileHeaderSize + infoSize) {
        return Status::failure("обрезан: в нём нет заголовка рисунка");
    }
    Layout layout;
    const std::size_t info = kFileHeaderSize;
    if (core) {
        layout.width = little(bytes, info + 4, 2);
        layout.height = little(bytes, info + 6, 2);
        layout.bitCount = little(bytes, info + 10, 2);
    } else {
        layout.width = static_cast<std::int32_t>(little(bytes, info + 4, 4));
        layout.height = std::llabs(static_cast<std::int32_t>(little(bytes, info + 8, 4)));
        layout.bitCount = little(bytes, info + 14, 2);
        layout.compression = little(bytes, info + 16, 4);
        layout.imageSize = little(bytes, info + 20, 4);
    }
    if (layout.width <= 0 || layout.height == 0 || layout.bitCount == 0 || layout.bitCount > 32) {
        return Status::failure("не является рисунком BMP");
    }
    const std::int64_t needed = pixelArrayBytes(layout);
    const std::int64_t end = pixelOffset + (needed < 0 ? std::int64_t{layout.imageSize} : needed);
    if (end > static_cast<std::int64_t>(bytes.size()) || (needed < 0 && layout.imageSize == 0)) {
        return Status::failure("обрезан: в нём нет всех точек рисунка");
    }
    return Done{};
}

} // namespace kuzbrik
