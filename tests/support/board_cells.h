// Compares a board drawn at some scale with the same board drawn at its 280 pixels, cell by cell:
// the larger picture is brought back to 280 pixels, both are softened by a 3 x 3 box, and each
// cell's 5 x 5 blocks of 7 x 7 pixels are compared by their average colour. Lines a pixel apart,
// and letters and sprites set at another size, differ in their edges only, which the softening and
// averaging hide; a sprite, a letter or a "?" in another cell, or missing, does not.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace kuzbrik::testing {

inline constexpr int kBoardPixels = 280;
inline constexpr int kBoardCell = 35;
inline constexpr int kCellBlock = 7;
inline constexpr int kSoftening = 1; // the box reaches this many pixels each way

// A cell's name as the labels beside the board give it: columns a..h from the left, rows 8..1 from
// the top.
inline QString cellName(int column, int row) {
    return QStringLiteral("%1%2").arg(QChar(u'a' + column)).arg(8 - row);
}

// Every pixel the average of the 3 x 3 pixels around it (those inside the picture).
inline QImage softened(const QImage& image) {
    QImage soft(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int sum[3] = {};
            int count = 0;
            for (int ny = std::max(0, y - kSoftening); ny <= std::min(image.height() - 1, y + kSoftening);
                 ++ny) {
                for (int nx = std::max(0, x - kSoftening); nx <= std::min(image.width() - 1, x + kSoftening);
                     ++nx) {
                    const QRgb pixel = image.pixel(nx, ny);
                    sum[0] += qRed(pixel);
                    sum[1] += qGreen(pixel);
                    sum[2] += qBlue(pixel);
                    ++count;
                }
            }
            soft.setPixel(x, y, qRgb(sum[0] / count, sum[1] / count, sum[2] / count));
        }
    }
    return soft;
}

// The largest difference of one colour channel between the average colours of the two pictures'
// block of 7 x 7 pixels at (left, top).
inline int blockDifference(const QImage& a, const QImage& b, int left, int top) {
    int sums[2][3] = {};
    for (int y = top; y < top + kCellBlock; ++y) {
        for (int x = left; x < left + kCellBlock; ++x) {
            const QRgb pixels[2] = {a.pixel(x, y), b.pixel(x, y)};
            for (int i = 0; i < 2; ++i) {
                sums[i][0] += qRed(pixels[i]);
                sums[i][1] += qGreen(pixels[i]);
                sums[i][2] += qBlue(pixels[i]);
            }
        }
    }
    int largest = 0;
    for (int channel = 0; channel < 3; ++channel) {
        largest =
            std::max(largest, std::abs(sums[0][channel] - sums[1][channel]) / (kCellBlock * kCellBlock));
    }
    return largest;
}

// The cells of `scaled` (any size) where some block differs
// from `plain` (280 x 280) by more than `tolerance`, each as "d8: 97" with its largest difference.
inline QStringList cellsThatDiffer(const QImage& plain, const QImage& scaled, int tolerance) {
    QImage back = scaled.convertToFormat(QImage::Format_RGB32);
    back.setDevicePixelRatio(1.0);
    back = softened(back.scaled(kBoardPixels, kBoardPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QImage base = softened(plain.convertToFormat(QImage::Format_RGB32));
    QStringList differing;
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 8; ++row) {
            int largest = 0;
            for (int top = 0; top < kBoardCell; top += kCellBlock) {
                for (int left = 0; left < kBoardCell; left += kCellBlock) {
                    largest = std::max(largest, blockDifference(base, back, column * kBoardCell + left,
                                                                row * kBoardCell + top));
                }
            }
            if (largest > tolerance) {
                differing.push_back(QStringLiteral("%1: %2").arg(cellName(column, row)).arg(largest));
            }
        }
    }
    return differing;
}

} // namespace kuzbrik::testing
