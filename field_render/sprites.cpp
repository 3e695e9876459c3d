/*
 * Loads the executor's sprites and the grid picture from BMP files in the data folder, finding
 * each name whatever its letter case, and scales sprites for larger boards. Every load goes
 * through readBmp, which caps the file size and checks the BMP headers before Qt decodes the
 * bytes. Each error is a Russian phrase naming the file as the task shows it.
 */
#include "field_render/sprites.h"

#include "field/bmp_header.h"
#include "field/task_files.h"
#include "field_render/task_loader.h"
#include "text/file_limits.h"
#include "text/textfile.h"

#include <QPainter>
#include <cmath>

namespace kuzbrik {

namespace {

std::string pathIgnoringCase(const std::string& folder, const std::string& name) {
    // When no name matches, the plain joined path is read, so the read error names the expected
    // file.
    return findFileIgnoringCase(folder, name).value_or(folder + "/" + name);
}

std::string cannotLoad(const std::string& phrase) {
    return "Не удалось загрузить рисунок: " + phrase;
}

// The BMP file at `path` as a 32-bit RGB image; errors name `displayName`.
Result<QImage> readBmp(const std::string& path, const std::string& displayName) {
    const FileResult file = readFileBytes(path, kMaxPictureFileBytes);
    if (!file.ok()) {
        return Result<QImage>::failure(cannotLoad(describeReadFailure(displayName, file.error())));
    }
    // The headers are checked before Qt decodes the bytes, so a malformed header gives this
    // message instead of relying on Qt's decoder.
    if (const Status whole = checkBmpHeaders(file.value()); !whole.ok()) {
        return Result<QImage>::failure(cannotLoad("файл " + displayName + " " + whole.error()));
    }
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(file.value().data()),
                                          int(file.value().size()), "BMP");
    if (image.isNull()) {
        return Result<QImage>::failure(cannotLoad("файл " + displayName + " не является рисунком BMP"));
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

std::string sizeText(const QImage& image) {
    return std::to_string(image.width()) + " x " + std::to_string(image.height());
}

// Every pixel of `sprite` as a `factor` x `factor` block.
QImage enlargedByBlocks(const QImage& sprite, int factor) {
    const QImage source = sprite.convertToFormat(QImage::Format_RGB32);
    QImage result(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        // Integer division repeats each source row and column `factor` times: at factor 2, result
        // rows 0 and 1 both copy source row 0.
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
            // White becomes fully transparent (premultiplied zero), so smoothing blends the
            // figure's edge into transparency instead of into a white fringe. A 35-pixel sprite at
            // 1.5 becomes lround(52.5) = 53 pixels.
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
    if (!std::isfinite(scale) || scale <= 0) {
        scale = 1.0;
    }
    // A whole scale such as 2.0 enlarges by blocks (35 to 70 pixels, white kept). Any fractional
    // scale, 0.5 included, is smoothed with white made transparent.
    const double whole = std::round(scale);
    if (scale == whole) {
        return enlargedByBlocks(sprite, int(whole));
    }
    return smoothedWithoutWhite(sprite, scale);
}

Result<Sprites> loadSprites(const std::string& dataDir) {
    Sprites sprites;
    const std::string pics = pathIgnoringCase(dataDir, "pics");
    // Files kz1.bmp onward fill images[0] onward; the first file that fails to load or has the
    // wrong size stops the whole load with its error.
    for (int i = 0; i < kSpriteCount; ++i) {
        const std::string name = "kz" + std::to_string(i + 1) + ".bmp";
        const std::string displayName = "pics/" + name;
        const Result<QImage> picture = readBmp(pathIgnoringCase(pics, name), displayName);
        if (!picture.ok()) {
            return Result<Sprites>::failure(picture.error());
        }
        const QImage& image = picture.value();
        if (image.width() != kSpriteSize || image.height() != kSpriteSize) {
            return Result<Sprites>::failure(cannotLoad("в файле " + displayName + " рисунок " +
                                                       sizeText(image) + " точек, а нужен 35 x 35"));
        }
        sprites.images[i] = image;
    }
    return sprites;
}

Result<QImage> loadGridPicture(const std::string& dataDir) {
    Result<QImage> file = readBmp(pathIgnoringCase(dataDir, "setka.bmp"), "setka.bmp");
    // A picture already the field's size, or a failed read, is returned as it is. Otherwise the
    // picture is drawn at the top left of a white field-sized image, so a smaller one is padded
    // with white and a larger one cropped.
    if (!file.ok() || file.value().size() == QSize(kFieldPixels, kFieldPixels)) {
        return file;
    }
    QImage grid(kFieldPixels, kFieldPixels, QImage::Format_RGB32);
    grid.fill(Qt::white);
    QPainter(&grid).drawImage(0, 0, file.value());
    return grid;
}

} // namespace kuzbrik
