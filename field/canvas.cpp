/*
 * Draws on a caller's QImage, converted once to 32-bit RGB, mostly by writing QRgb words straight
 * into its scan lines. The clipped fill lies under rectangles, pen dots and level or upright
 * lines, while draw and drawSprite copy rows of other images. Only text goes through a QPainter,
 * which is opened on first use. setFont keeps that painter, and the metrics that size text boxes,
 * in step with the font.
 */
#include "field/canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace kuzbrik {

namespace {

constexpr QRgb kTransparentWhite = qRgb(255, 255, 255);

// Converts in place before the constructor binds target_, so the caller's own image becomes RGB32
// and every scan line can be read as a row of QRgb words.
QImage& asRgb32(QImage& image) {
    if (image.format() != QImage::Format_RGB32) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    return image;
}

} // namespace

void registerFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Times new roman CYR"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

// font_ is declared before metrics_, so the metrics start from the default font until setFont
// replaces them.
Canvas::Canvas(QImage& target) : target_(asRgb32(target)), metrics_(font_, &target_) {}

// Defined here, where QPainter is a complete type, because the kept painter is destroyed along
// with the canvas.
Canvas::~Canvas() = default;

void Canvas::setFont(const QFont& font, QRgb colour) {
    font_ = font;
    fontColour_ = colour;
    metrics_ = QFontMetrics(font_, &target_);
    if (textPainter_) {
        textPainter_->setFont(font_);
        textPainter_->setPen(QColor::fromRgb(fontColour_));
    }
}

// The painter only ever draws text; everything else writes the pixels directly, which the raster
// painter does as well, so the two never hold different copies of the picture.
QPainter& Canvas::textPainter() {
    if (!textPainter_) {
        textPainter_ = std::make_unique<QPainter>(&target_);
        textPainter_->setFont(font_);
        textPainter_->setPen(QColor::fromRgb(fontColour_));
    }
    return *textPainter_;
}

// Fills x1..x2-1, y1..y2-1, clipped to the image.
void Canvas::fill(int x1, int y1, int x2, int y2, QRgb colour) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, target_.width());
    y2 = std::min(y2, target_.height());
    for (int y = y1; y < y2; ++y) {
        auto* row = reinterpret_cast<QRgb*>(target_.scanLine(y));
        // After clipping, x2 may lie below x1: fill(-5, 0, -2, 1) gives x1 = 0 and x2 = -2, and
        // the max turns that into an empty run.
        std::fill(row + x1, row + std::max(x1, x2), colour);
    }
}

// One point of a line: a square of the pen's width around (x, y).
void Canvas::plotPen(int x, int y) {
    // Width 3 covers x-1..x+1. An even width leans left and up, so width 4 covers x-2..x+1.
    const int left = x - penWidth_ / 2;
    const int top = y - penWidth_ / 2;
    fill(left, top, left + penWidth_, top + penWidth_, penColour_);
}

void Canvas::draw(int x, int y, const QImage& picture) {
    const QImage source =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    // Only the columns that land on the image are copied: x = -3 with a 10-pixel-wide picture puts
    // its columns 3..9 at 0..6.
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width(), target_.width());
    if (left >= right) {
        return;
    }
    for (int ty = std::max(y, 0); ty < std::min(y + source.height(), target_.height()); ++ty) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(ty - y));
        auto* to = reinterpret_cast<QRgb*>(target_.scanLine(ty));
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
    // Each pen strip is clamped to the opposite edge. With pen width 2, rectangle(0, 0, 10, 10)
    // keeps the brush colour only in 2..7 both ways.
    fill(x1, y1, x2, y2, brushColour_);
    const int w = penWidth_;
    fill(x1, y1, x2, std::min(y1 + w, y2), penColour_);
    fill(x1, std::max(y2 - w, y1), x2, y2, penColour_);
    fill(x1, y1, std::min(x1 + w, x2), y2, penColour_);
    fill(std::max(x2 - w, x1), y1, x2, y2, penColour_);
}

// Bresenham's walk from the start point; the end point itself is not plotted. Level and upright
// lines, the grid's, are filled as one strip.
void Canvas::line(int x1, int y1, int x2, int y2) {
    const int half = penWidth_ / 2;
    if (y1 == y2 && x1 != x2) {
        // Right to left, the run starts one past the end point, which keeps the start and leaves
        // the end out: line(6, 5, 2, 5) at width 1 fills x 3..6.
        const int from = x1 < x2 ? x1 : x2 + 1;
        fill(from - half, y1 - half, from + std::abs(x2 - x1) - half + penWidth_ - 1, y1 - half + penWidth_,
             penColour_);
        return;
    }
    if (x1 == x2 && y1 != y2) {
        const int from = y1 < y2 ? y1 : y2 + 1;
        fill(x1 - half, from - half, x1 - half + penWidth_, from + std::abs(y2 - y1) - half + penWidth_ - 1,
             penColour_);
        return;
    }
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // With dy negative, error = dx + dy serves all eight directions. Each point is plotted before
    // stepping, so (0, 0) to (3, 1) plots (0, 0), (1, 0) and (2, 1), then stops.
    int error = dx + dy;
    while (x1 != x2 || y1 != y2) {
        plotPen(x1, y1);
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

void Canvas::drawSprite(int x, int y, const QImage& sprite) {
    const QImage source =
        sprite.format() == QImage::Format_RGB32 ? sprite : sprite.convertToFormat(QImage::Format_RGB32);
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width(), target_.width());
    for (int ty = std::max(y, 0); ty < std::min(y + source.height(), target_.height()); ++ty) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(ty - y));
        auto* to = reinterpret_cast<QRgb*>(target_.scanLine(ty));
        for (int tx = left; tx < right; ++tx) {
            // Alpha is forced opaque before the comparison, so white counts as transparent
            // whatever its alpha, and copied pixels land opaque.
            const QRgb pixel = from[tx - x] | 0xff000000u;
            if (pixel != kTransparentWhite) {
                to[tx] = pixel;
            }
        }
    }
}

void Canvas::textOut(int x, int y, const QString& text) {
    fill(x, y, x + textWidth(text), y + textHeight(text), brushColour_);
    // drawText takes the baseline, hence the ascent added to the box's top.
    textPainter().drawText(x, y + metrics_.ascent(), text);
}

int Canvas::textWidth(const QString& text) const {
    return metrics_.horizontalAdvance(text);
}

int Canvas::textHeight(const QString&) const {
    return metrics_.height();
}

} // namespace kuzbrik
