// Boards, sprites and backgrounds made up for the drawing tests, and ways to compare pictures.
#pragma once

#include "field/board.h"
#include "field_render/sprites.h"
#include "test_board.h"

#include <QImage>
#include <cstdint>

namespace kuzbrik::testing {

// Sprite i is white (transparent) except a 5 x 5 block of its own colour in the middle, with one
// darker pixel at its top left so that a sprite drawn the wrong way round shows.
inline QRgb spriteColour(int index) {
    return qRgb(10 + 40 * index, 200, 100);
}

inline Sprites blockSprites() {
    Sprites sprites;
    for (int i = 0; i < kSpriteCount; ++i) {
        QImage image(35, 35, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 15; y < 20; ++y) {
            for (int x = 15; x < 20; ++x) {
                image.setPixel(x, y, spriteColour(i));
            }
        }
        image.setPixel(15, 15, qRgb(0, 60, 30));
        sprites.images[i] = image;
    }
    return sprites;
}

inline QImage solidPicture(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A board without any text: cubes of every colour (one shifted over its neighbour, one against the
// far corner), walls, a start-free executor facing right and free cells around them.
inline Board boardWithoutText() {
    Board board = boardFrom(
        {"70001007", "01230000", "70070400", "00000600", "02000000", "00006000", "04001200", "77700773"});
    board.pole[2][5].dx = 13;
    board.pole[2][5].dy = -6;
    board.posX = 4;
    board.posY = 6;
    board.posDX = 9;
    return board;
}

// FNV-1a over every pixel's colour, row by row.
inline std::uint64_t pictureHash(const QImage& image) {
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xffffffu;
            for (int shift = 0; shift < 24; shift += 8) {
                hash = (hash ^ ((pixel >> shift) & 0xffu)) * 1099511628211ull;
            }
        }
    }
    return hash;
}

} // namespace kuzbrik::testing
