// The ring drawn around the executor in the high-contrast view, so that the figure stands out on any
// background: yellow next to the figure and black outside it.
#pragma once

#include <QImage>
#include <QRgb>

namespace kuzbrik {

inline constexpr QRgb kOutlineInner = qRgb(255, 255, 0);
inline constexpr QRgb kOutlineOuter = qRgb(0, 0, 0);

// A picture of the sprite's size, white (the transparent colour) except for the ring around the
// sprite's figure (its pixels that are not white): pixels within two of the figure are yellow, those
// three away black. The figure's own pixels stay white, so the sprite drawn over it shows unchanged.
// Kept for each sprite, so a redraw does not build it again.
const QImage& spriteOutline(const QImage& sprite);

} // namespace kuzbrik
