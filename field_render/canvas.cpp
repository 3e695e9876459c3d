#include "field_render/canvas.h"

#include "field_render/sprites.h"
#include "field_render/text_shapes.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <unordered_map>

namespace kuzbrik {

namespace {

// Bresenham's walk from (x1, y1) to (x2, y2), calling plot for every point but the end point.
template <typename Plot> void walkLine(int x1, int y1, int x2, int y2, Plot plot) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    while (x1 != x2 || y1 != y2) {
        plot(x1, y1);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

constexpr QRgb kTransparentWhite = qRgb(255, 255, 255);

// A painter on an image with a device pixel ratio works in units that many pixels large, and font
// metrics follow it; the canvas places everything in pixels, so it draws with a ratio of 1.
QImage& inPicturePixels(QImage& image) {
    if (image.format() != QImage::Format_RGB32) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    image.setDevicePixelRatio(1.0);
    return image;
}

// Smooth scaling costs more than the rest of a redraw, and the board's background is the same
// picture frame after frame; so the last part scaled is kept (one for each thread) and scaled again
// only when the picture, the part or the size changes. Any change to a picture changes its key.
const QImage& scaledPart(const QImage& picture, const QRect& part, const QSize& size) {
    struct Scaled {
        qint64 key = 0;
        QRect part;
        QSize size;
        QImage image;
    };
    thread_local Scaled last;
    if (last.image.isNull() || last.key != picture.cacheKey() || last.part != part || last.size != size) {
        // The whole picture is scaled as it is, without a copy of it first.
        last.image = (part == picture.rect() ? picture : picture.copy(part))
                         .convertToFormat(QImage::Format_RGB32)
                         .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
        last.key = picture.cacheKey();
        last.part = part;
        last.size = size;
    }
    return last.image;
}

double usableScale(double scale) {
    return std::isfinite(scale) && scale > 0 ? scale : 1.0;
}

QFont scaledFont(QFont font, double scale) {
    if (scale == 1.0) {
        return font;
    }
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    } else {
        font.setPointSizeF(font.pointSizeF() * scale);
    }
    return font;
}

} // namespace

void registerFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Times new roman CYR"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

Canvas::Canvas(QImage& target, double scale)
    : targetRatio_(target.devicePixelRatio()), target_(inPicturePixels(target)), scale_(usableScale(scale)),
      wholeScale_(scale_ == std::round(scale_) && scale_ <= 64 ? int(scale_) : 0), metrics_(font_, &target_) {
}

// The painter ends first: the ratio may not change under an open painter.
Canvas::~Canvas() {
    painter_.reset();
    target_.setDevicePixelRatio(targetRatio_);
}

void Canvas::setFont(const QFont& font, QRgb colour) {
    font_ = scaledFont(font, scale_);
    fontColour_ = colour;
    metrics_ = QFontMetrics(font_, &target_);
    if (painter_) {
        painter_->setFont(font_);
        painter_->setPen(QColor::fromRgb(fontColour_));
    }
}

// The painter draws text and the callers' own drawings; everything else writes the pixels directly,
// which the raster painter does as well, so the two never hold different copies of the picture.
QPainter& Canvas::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&target_);
        painter_->setFont(font_);
        painter_->setPen(QColor::fromRgb(fontColour_));
    }
    return *painter_;
}

int Canvas::toPicture(int logical) const {
    return wholeScale_ != 0 ? logical * wholeScale_ : int(std::lround(logical * scale_));
}

QRectF Canvas::pictureArea(int x1, int y1, int x2, int y2) const {
    return QRectF(QPointF(toPicture(x1), toPicture(y1)), QPointF(toPicture(x2), toPicture(y2)));
}

// bits() makes the picture the canvas's own if it is shared, so the rows are written in place.
Canvas::Rows Canvas::rows() {
    return Rows{reinterpret_cast<QRgb*>(target_.bits()), target_.bytesPerLine() / qsizetype(sizeof(QRgb)),
                target_.width(), target_.height()};
}

// Fills the logical area x1..x2-1, y1..y2-1. Below scale 1 an area is never narrowed to nothing,
// so thin lines do not drop out of a smaller picture: it keeps the pixel before its end.
void Canvas::fill(const Rows& rows, int x1, int y1, int x2, int y2, QRgb colour) const {
    if (scale_ == 1.0) {
        fillPicture(rows, x1, y1, x2, y2, colour);
        return;
    }
    const auto start = [this](int from, int to) {
        const int first = toPicture(from);
        return to > from && first == toPicture(to) ? first - 1 : first;
    };
    fillPicture(rows, start(x1, x2), start(y1, y2), toPicture(x2), toPicture(y2), colour);
}

// Fills the picture's pixels x1..x2-1, y1..y2-1, clipped to the image.
void Canvas::fillPicture(const Rows& rows, int x1, int y1, int x2, int y2, QRgb colour) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, rows.width);
    y2 = std::min(y2, rows.height);
    if (x1 >= x2) {
        return;
    }
    if (y1 >= y2) {
        return;
    }
    // Narrow strips (upright lines, outlines) are set pixel by pixel: a call per row would cost more
    // than the pixels. Wider rows use the library's wide-character fill, which sets many 32-bit
    // pixels at a time where a plain loop is compiled one pixel at a time.
    static_assert(sizeof(wchar_t) == sizeof(QRgb));
    constexpr int kNarrow = 8;
    const int count = x2 - x1;
    QRgb* row = rows.row(y1) + x1;
    if (count <= 2) { // the outlines' upright sides: no inner loop per row
        for (int y = y1; y < y2; ++y, row += rows.stride) {
            row[0] = colour;
            row[count - 1] = colour;
        }
        return;
    }
    for (int y = y1; y < y2; ++y, row += rows.stride) {
        if (count <= kNarrow) {
            for (int i = 0; i < count; ++i) {
                row[i] = colour;
            }
        } else {
            std::wmemset(reinterpret_cast<wchar_t*>(row), wchar_t(colour), std::size_t(count));
        }
    }
}

// One point of a line: a square of the pen's width around (x, y). The usual 1-pixel pen at scale 1
// is a single pixel, set directly.
void Canvas::plotPen(const Rows& rows, int x, int y) const {
    if (penWidth_ == 1 && scale_ == 1.0) {
        if (x >= 0 && y >= 0 && x < rows.width && y < rows.height) {
            rows.row(y)[x] = penColour_;
        }
        return;
    }
    const int left = x - penWidth_ / 2;
    const int top = y - penWidth_ / 2;
    fill(rows, left, top, left + penWidth_, top + penWidth_, penColour_);
}

// Only the part of the picture that can land on the canvas is scaled, so a large photograph costs
// no more than one of the board's size.
void Canvas::draw(int x, int y, const QImage& picture) {
    if (scale_ != 1.0) {
        const int width = std::min(picture.width(), int(std::ceil(target_.width() / scale_)) + 1 - x);
        const int height = std::min(picture.height(), int(std::ceil(target_.height() / scale_)) + 1 - y);
        if (width <= 0 || height <= 0) {
            return;
        }
        const QSize size(toPicture(x + width) - toPicture(x), toPicture(y + height) - toPicture(y));
        copyPicture(toPicture(x), toPicture(y), scaledPart(picture, QRect(0, 0, width, height), size));
        return;
    }
    copyPicture(x, y,
                picture.format() == QImage::Format_RGB32 ? picture
                                                         : picture.convertToFormat(QImage::Format_RGB32));
}

// Copies `source` to the picture's pixel (x, y) onward.
void Canvas::copyPicture(int x, int y, const QImage& source) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width(), target_.width());
    if (left >= right) {
        return;
    }
    const Rows pixels = rows();
    for (int ty = std::max(y, 0); ty < std::min(y + source.height(), pixels.height); ++ty) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(ty - y));
        QRgb* to = pixels.row(ty);
        std::copy(from + (left - x), from + (right - x), to + left);
    }
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
    const Rows pixels = rows();
    fill(pixels, x1, y1, x2, y2, brushColour_);
    const int w = penWidth_;
    fill(pixels, x1, y1, x2, std::min(y1 + w, y2), penColour_);
    fill(pixels, x1, std::max(y2 - w, y1), x2, y2, penColour_);
    fill(pixels, x1, y1, std::min(x1 + w, x2), y2, penColour_);
    fill(pixels, std::max(x2 - w, x1), y1, x2, y2, penColour_);
}

// Bresenham's walk from the start point; the end point itself is not plotted. Level and upright
// lines, the grid's, are filled as one strip. At a whole scale every point of the walk grows into a
// block, so the line is exactly the scale-1 line enlarged; at other scales see scaledLine().
void Canvas::line(int x1, int y1, int x2, int y2) {
    const int half = penWidth_ / 2;
    const Rows pixels = rows();
    if (y1 == y2 && x1 != x2) {
        const int from = x1 < x2 ? x1 : x2 + 1;
        fill(pixels, from - half, y1 - half, from + std::abs(x2 - x1) - half + penWidth_ - 1,
             y1 - half + penWidth_, penColour_);
        return;
    }
    if (x1 == x2 && y1 != y2) {
        const int from = y1 < y2 ? y1 : y2 + 1;
        fill(pixels, x1 - half, from - half, x1 - half + penWidth_,
             from + std::abs(y2 - y1) - half + penWidth_ - 1, penColour_);
        return;
    }
    if (scale_ != std::round(scale_)) {
        scaledLine(x1, y1, x2, y2);
        return;
    }
    walkLine(x1, y1, x2, y2, [this, &pixels](int x, int y) { plotPen(pixels, x, y); });
}

// Blocks of one or two pixels would make a slanted line uneven, so at a scale that is not whole the
// walk runs over the picture's own pixels with a pen as much wider. The pen's square around a
// picture point p covers p - width / 2 .. p - width / 2 + width - 1; each end is placed where the
// scaled square of the logical pen begins.
void Canvas::scaledLine(int x1, int y1, int x2, int y2) {
    const int width = std::max(1, int(std::lround(penWidth_ * scale_)));
    const auto point = [&](int logical) { return toPicture(logical - penWidth_ / 2) + width / 2; };
    x1 = point(x1);
    y1 = point(y1);
    x2 = point(x2);
    y2 = point(y2);
    const Rows pixels = rows();
    walkLine(x1, y1, x2, y2, [&](int x, int y) {
        const int left = x - width / 2;
        const int top = y - width / 2;
        fillPicture(pixels, left, top, left + width, top + width, penColour_);
    });
}

// A scaled sprite that came out with an alpha channel (a scale that is not whole) is blended, so
// its smoothed edges fade into the board; otherwise white is left out pixel by pixel.
void Canvas::drawSprite(int x, int y, const QImage& sprite) {
    if (scale_ != 1.0) {
        const QImage& scaled = scaledSprite(sprite);
        x = toPicture(x);
        y = toPicture(y);
        if (scaled.hasAlphaChannel()) {
            painter().drawImage(x, y, scaled);
            return;
        }
        drawKeyed(x, y, scaled);
        return;
    }
    drawKeyed(x, y, sprite);
}

// Sprites are scaled once and kept across redraws (one set for each thread), by the source
// picture's cache key, which any change to the picture changes; a new scale starts a new set.
const QImage& Canvas::scaledSprite(const QImage& sprite) {
    struct Scaled {
        double scale = 0;
        std::unordered_map<qint64, QImage> images;
    };
    constexpr std::size_t kMostKept = 64;
    thread_local Scaled kept;
    if (kept.scale != scale_ || kept.images.size() >= kMostKept) {
        kept.scale = scale_;
        kept.images.clear();
    }
    auto found = kept.images.find(sprite.cacheKey());
    if (found == kept.images.end()) {
        found = kept.images.emplace(sprite.cacheKey(), kuzbrik::scaledSprite(sprite, scale_)).first;
    }
    return found->second;
}

// Copies `sprite` to the picture's pixel (x, y) onward, leaving out its white pixels.
void Canvas::drawKeyed(int x, int y, const QImage& sprite) {
    const QImage source =
        sprite.format() == QImage::Format_RGB32 ? sprite : sprite.convertToFormat(QImage::Format_RGB32);
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width(), target_.width());
    const Rows pixels = rows();
    for (int ty = std::max(y, 0); ty < std::min(y + source.height(), pixels.height); ++ty) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(ty - y));
        QRgb* to = pixels.row(ty);
        for (int tx = left; tx < right; ++tx) {
            const QRgb pixel = from[tx - x] | 0xff000000u;
            if (pixel != kTransparentWhite) {
                to[tx] = pixel;
            }
        }
    }
}

void Canvas::textCentred(int left, int top, int size, const QString& text) {
    const int pictureLeft = toPicture(left);
    const int pictureTop = toPicture(top);
    textAt(pictureLeft + (toPicture(left + size) - pictureLeft - textWidth(text)) / 2,
           pictureTop + (toPicture(top + size) - pictureTop - textHeight(text)) / 2, text);
}

// The text's box with its top left corner at the picture's pixel (x, y).
void Canvas::textAt(int x, int y, const QString& text) {
    fillPicture(rows(), x, y, x + textWidth(text), y + textHeight(text), brushColour_);
    const TextShape& shape = shapedText(font_, &target_, text);
    const QPointF origin(x, y + metrics_.ascent() - shape.baseline);
    for (const QGlyphRun& run : shape.runs) {
        painter().drawGlyphRun(origin, run);
    }
}

int Canvas::textWidth(const QString& text) const {
    return shapedText(font_, &target_, text).width;
}

int Canvas::textHeight(const QString&) const {
    return metrics_.height();
}

} // namespace kuzbrik
