/*
 * Builds and caches, per sprite picture, the high-contrast ring drawn beneath the executor.
 * distanceToFigure measures each pixel's distance from the figure with three growing passes,
 * buildOutline turns distances 1 to 3 into the yellow and black ring, and spriteOutline keeps the
 * result per thread, keyed by the picture's cache key.
 */
#include "field_render/sprite_outline.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace kuzbrik {
namespace {

constexpr QRgb kWhitePixel = qRgb(255, 255, 255);
constexpr int kRingWidth = 3;

// For every pixel, how far (counted in steps to any of the eight neighbours) the nearest figure pixel
// is, up to kRingWidth + 1.
std::vector<int> distanceToFigure(const QImage& source) {
    const int width = source.width();
    const int height = source.height();
    std::vector<int> distance(std::size_t(width) * std::size_t(height), kRingWidth + 1);
    const auto at = [width](int x, int y) { return std::size_t(y) * std::size_t(width) + std::size_t(x); };
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Ignoring the alpha byte, so any pure white pixel counts as background, whatever its
            // alpha.
            if ((row[x] | 0xff000000u) != kWhitePixel) {
                distance[at(x, y)] = 0;
            }
        }
    }
    // Each pass gives `step` to every pixel with a neighbour, or itself, at `step - 1` in the
    // previous pass's map. After three passes every pixel is 0 (figure), 1 to 3, or 4 for farther
    // away.
    for (int step = 1; step <= kRingWidth; ++step) {
        std::vector<int> next = distance;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < width && ny < height &&
                            distance[at(nx, ny)] == step - 1) {
                            next[at(x, y)] = std::min(next[at(x, y)], step);
                        }
                    }
                }
            }
        }
        distance = std::move(next);
    }
    return distance;
}

QImage buildOutline(const QImage& sprite) {
    const QImage source = sprite.convertToFormat(QImage::Format_RGB32);
    QImage outline(source.size(), QImage::Format_RGB32);
    outline.fill(kWhitePixel);
    const std::vector<int> distance = distanceToFigure(source);
    for (int y = 0; y < source.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(outline.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int d = distance[std::size_t(y) * std::size_t(source.width()) + std::size_t(x)];
            // Distances 1 and 2 are yellow and 3 black; the figure (0) and anything farther (4)
            // stay white.
            if (d >= 1 && d < kRingWidth) {
                row[x] = kOutlineInner;
            } else if (d == kRingWidth) {
                row[x] = kOutlineOuter;
            }
        }
    }
    return outline;
}

} // namespace

const QImage& spriteOutline(const QImage& sprite) {
    // One outline for each sprite picture, by its cache key; the executor has only a few pictures.
    constexpr std::size_t kMostKept = 16;
    // The returned reference lives in this thread's map, and stays valid until the map is cleared
    // for a seventeenth different picture.
    thread_local std::unordered_map<qint64, QImage> kept;
    auto found = kept.find(sprite.cacheKey());
    if (found == kept.end()) {
        if (kept.size() >= kMostKept) {
            kept.clear();
        }
        found = kept.emplace(sprite.cacheKey(), buildOutline(sprite)).first;
    }
    return found->second;
}

} // namespace kuzbrik
