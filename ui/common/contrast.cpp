/*
 * Computes relative luminance and contrast ratios, and finds the lightest darkening of a text
 * colour that still reaches a target ratio by bisecting a brightness factor applied to its
 * channels.
 */
#include "ui/common/contrast.h"

#include <algorithm>
#include <cmath>

namespace kuzbrik {
namespace {

// Undoes the sRGB gamma curve: values at or below the threshold are linear, and values above
// follow the power curve.
double linearChannel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Each channel is multiplied by the factor and truncated to an int, so a factor of 0 gives black
// and 1 gives the colour unchanged.
QColor scaled(const QColor& colour, double factor) {
    return QColor(int(colour.red() * factor), int(colour.green() * factor), int(colour.blue() * factor));
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Halving the search 12 times finds the lightest shade to within a step of the 8-bit channels.
QColor darkenedFor(const QColor& text, const QColor& background, double ratio) {
    if (contrastRatio(text, background) >= ratio) {
        return text;
    }
    double enough = 0.0;
    double tooLight = 1.0;
    // The invariant is that factor `enough` was last known to pass and `tooLight` to fail. After
    // 12 halvings the gap is 1/4096, under one step of a 0–255 channel.
    for (int i = 0; i < 12; ++i) {
        const double middle = (enough + tooLight) / 2;
        if (contrastRatio(scaled(text, middle), background) >= ratio) {
            enough = middle;
        } else {
            tooLight = middle;
        }
    }
    const QColor darker = scaled(text, enough);
    // If no factor passed, `enough` is still 0. Black is then returned even when it misses the
    // ratio too.
    return contrastRatio(darker, background) >= ratio ? darker : QColor(Qt::black);
}

} // namespace kuzbrik
