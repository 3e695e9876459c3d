/*
 * Loads the board's BMP pictures from the data folder and resizes sprites for drawing. readBmp
 * reads a file under a size limit, refuses truncated or non-BMP data and returns the picture as
 * RGB32. loadSprites reads kz1.bmp onward through it and stops at the first problem.
 * loadGridPicture fits setka.bmp to the field's size. scaledSprite enlarges by pixel blocks at
 * whole scales and by smoothing otherwise. Every error comes back as a phrase that names the file
 * the way the user knows it.
 */
#include "field/sprites.h"

#include "field/bmp_header.h"
#include "field/task_files.h"
#include "field/task_loader.h"
#include "text/file_limits.h"
#include "text/textfile.h"

#include <QPainter>
#include <cmath>

namespace kuzbrik {

namespace {

std::string pathIgnoringCase(const std::string& folder, const std::string& name) {
    // With no match the plain joined path is returned, so the missing file is reported by the read
    // that follows.
    return findFileIgnoringCase(folder, name).value_or(folder + "/" + name);
}

std::string failure(const std::string& phrase) {
    return "Не удалось загрузить рисунок: " + phrase;
}

// The BMP file at `path` as a 32-bit RGB image; errors name `displayName`.
PictureResult readBmp(const std::string& path, const std::string& displayName) {
    PictureResult result;
    const FileResult file = readFileBytes(path, kMaxPictureFileBytes);
    if (!file.ok()) {
        result.error = failure(describeReadFailure(displayName, file.error()));
        return result;
    }
    // A truncated file is refused with bmpTruncation's own reason before its bytes reach Qt's
    // decoder.
    if (std::string reason = bmpTruncation(file.value()); !reason.empty()) {
        result.error = failure("файл " + displayName + " " + reason);
        return result;
    }
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(file.value().data()),
                                          int(file.value().size()), "BMP");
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

// Every pixel of `sprite` as a `factor` x `factor` block.
QImage enlargedByBlocks(const QImage& sprite, int factor) {
    const QImage source = sprite.convertToFormat(QImage::Format_RGB32);
    QImage result(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        // y / factor maps each result row back to its source row: at factor 3, rows 0..2 all read
        // source row 0.
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y / factor));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            to[x] = from[x / factor];
        }
    }
    return result;
}

QImage smoothedWithoutWhite(const QImage& sprite, double scale) {
    QImage source = sprite.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(source.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // Setting the alpha byte compares only the colour; white pixels become fully
            // transparent, so smoothing fades edges into transparency, not into white.
            if ((row[x] | 0xff000000u) == qRgb(255, 255, 255)) {
                row[x] = 0;
            }
        }
    }
    return source.scaled(int(std::lround(source.width() * scale)), int(std::lround(source.height() * scale)),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage scaledSprite(const QImage& sprite, double scale) {
    // A NaN, infinite, zero or negative scale falls back to 1, which takes the block path and
    // keeps the sprite's own size.
    if (!std::isfinite(scale) || scale <= 0) {
        scale = 1.0;
    }
    const double whole = std::round(scale);
    // Scale 2.0 gives 2 x 2 blocks; 1.5, or any value not exactly whole, is smoothed.
    if (scale == whole) {
        return enlargedByBlocks(sprite, int(whole));
    }
    return smoothedWithoutWhite(sprite, scale);
}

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
        // On a wrong size, the sprites already read stay in result.sprites, but ok stays false.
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
    // Otherwise the picture is drawn at the top left on white, so a smaller grid is padded with
    // white and a larger one is cut off.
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
