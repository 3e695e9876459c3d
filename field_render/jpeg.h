// Decoding of the task's .bgd and .pic pictures (JPEG) into images.
#pragma once

#include "text/result.h"

#include <QImage>
#include <string>

namespace kuzbrik {

// Decodes the JPEG at `path`, in colour, gray or CMYK, into an RGB image; any input, however broken,
// gives an error, never a crash. The error names the file, as a phrase that follows the caller's
// lead-in, e.g. "файл usl/T.bgd не является рисунком JPEG".
Result<QImage> decodeJpegFile(const std::string& path, const std::string& displayName);

// The picture as JPEG bytes (4:4:4, the given quality); empty when it cannot be encoded.
std::string encodeJpeg(const QImage& image, int quality = 90);

} // namespace kuzbrik
