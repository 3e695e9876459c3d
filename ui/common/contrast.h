// Contrast between a text colour and its background as the web's accessibility guidelines measure it:
// from 1 (the same colour) to 21 (black on white); 4.5 is the least for ordinary text.
#pragma once

#include <QColor>

namespace kuzbrik {

inline constexpr double kLeastTextContrast = 4.5;
// What the high-contrast view aims at, well above the least.
inline constexpr double kStrongTextContrast = 7.0;

// The relative luminance of a colour, 0 for black to 1 for white.
double relativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05); the order of the two colours does not matter.
double contrastRatio(const QColor& first, const QColor& second);

// `text` darkened, keeping its hue, just enough to reach `ratio` against `background`; unchanged when
// it already does. Against a background too dark for any darkening, black.
QColor darkenedFor(const QColor& text, const QColor& background, double ratio = kStrongTextContrast);

} // namespace kuzbrik
