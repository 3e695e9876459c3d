// Decoding of the task's .bgd and .pic pictures (JPEG) into images.
#pragma once

#include <QImage>
#include <string>

namespace kuzbrik {

struct JpegResult {
    bool ok = false;
    QImage image;
    // When not ok: what is wrong, naming the file, as a phrase that follows the caller's lead-in,
    // e.g. "файл usl/T.bgd не является рисунком JPEG".
    std::string error;
};

// Decodes the JPEG at `path`, in colour, gray or CMYK, into an RGB image; any input, however broken,
// gives an error, never a crash.
JpegResult decodeJpegFile(const std::string& path, const std::string& displayName);

// The picture as JPEG bytes (4:4:4, the given quality); empty when it cannot be encoded.
std::string encodeJpeg(const QImage& image, int quality = 90);

} // namespace kuzbrik
