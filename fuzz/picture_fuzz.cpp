// Arbitrary bytes as a task picture (JPEG) and as a sprite (BMP): decoded or refused with the file's
// name, never read beyond the bytes there are.
#include "field/bmp_header.h"
#include "field_render/jpeg.h"
#include "fuzz_file.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kuzbrik;
    const Result<QImage> jpeg = decodeJpegFile(fuzz::inputFile(data, size, "T.bgd"), "usl/T.bgd");
    fuzz::require(jpeg.ok() != (jpeg.error().find("usl/T.bgd") != std::string::npos),
                  "a picture is decoded, or the message names the file");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (checkBmpHeaders(bytes).ok()) {
        const QImage image = QImage::fromData(data, static_cast<int>(size), "BMP");
        (void)image.convertToFormat(QImage::Format_RGB32);
    }
    return 0;
}
