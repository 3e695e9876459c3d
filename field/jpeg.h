// Decoding of the task's .bgd and .pic pictures (JPEG) into images.
#pragma once

#include <QImage>
#include <string>

namespace kuzbrik {

struct JpegResult {
    bool ok = false;
    QImage image;
    std::string error;
};

// Decodes the JPEG at `path`; errors name `displayName` and the reason, in Russian.
JpegResult decodeJpegFile(const std::string& path, const std::string& displayName);

} // namespace kuzbrik
