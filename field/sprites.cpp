#include "field/sprites.h"

#include "field/bmp_header.h"
#include "field/task_files.h"
#include "field/task_loader.h"
#include "text/file_limits.h"
#include "text/textfile.h"

#include <QPainter>

namespace kuzbrik {

namespace {

std::string pathIgnoringCase(const std::string& folder, const std::string& name) {
    return findFileIgnoringCase(folder, name).value_or(folder + "/" + name);
}

std::string failure(const std::string& phrase) {
    return "Не удалось загрузить рисунок: " + phrase;
}

// The BMP file at `path` as a 32-bit RGB image; errors name `displayName`.
PictureResult readBmp(const std::string& path, const std::string& displayName) {
    PictureResult result;
    const FileResult file = readFileBytes(path, kMaxPictureFileBytes);
    if (!file.ok) {
        result.error = failure(describeReadFailure(displayName, file.error));
        return result;
    }
    if (std::string reason = bmpTruncation(file.text); !reason.empty()) {
        result.error = failure("файл " + displayName + " " + reason);
        return result;
    }
    const QImage image =
        QImage::fromData(reinterpret_cast<const uchar*>(file.text.data()), int(file.text.size()), "BMP");
    if (image.isNull()) {
        result.error = failure("файл " + displayName + " не является рисунком BMP");
        return result;
    }
    result.ok = true;
    result.image = image.convertToFormat(QImage::Format_RGB32);
    return result;
}

std::string sizeText(const QImage& image) {
    return std::to_string(image.width()) + " x " + std::to_string(image.height());
}

} // namespace

SpritesResult loadSprites(const std::string& dataDir) {
    SpritesResult result;
    const std::string pics = pathIgnoringCase(dataDir, "pics");
    for (int i = 0; i < kSpriteCount; ++i) {
        const std::string name = "kz" + std::to_string(i + 1) + ".bmp";
        const std::string displayName = "pics/" + name;
        PictureResult picture = readBmp(pathIgnoringCase(pics, name), displayName);
        if (!picture.ok) {
            result.error = picture.error;
            return result;
        }
        if (picture.image.width() != kSpriteSize || picture.image.height() != kSpriteSize) {
            result.error = failure("в файле " + displayName + " рисунок " + sizeText(picture.image) +
                                   " точек, а нужен 35 x 35");
            return result;
        }
        result.sprites.images[i] = picture.image;
    }
    result.ok = true;
    return result;
}

PictureResult loadGridPicture(const std::string& dataDir) {
    PictureResult file = readBmp(pathIgnoringCase(dataDir, "setka.bmp"), "setka.bmp");
    if (!file.ok || file.image.size() == QSize(kFieldPixels, kFieldPixels)) {
        return file;
    }
    QImage grid(kFieldPixels, kFieldPixels, QImage::Format_RGB32);
    grid.fill(Qt::white);
    QPainter(&grid).drawImage(0, 0, file.image);
    file.image = grid;
    return file;
}

} // namespace kuzbrik
