// How large the environment is drawn. The windows are laid out for a 1024 x 768 screen; on a larger
// screen or a projector everything grows by one factor, set through Qt's scale factor before the
// application starts, so every place and size keeps its proportions.
#pragma once

#include <QString>

#include <optional>

namespace kuzbrik {

inline constexpr int kDesignedWidth = 1024;
inline constexpr int kDesignedHeight = 768;
inline constexpr double kMaxScale = 4.0;

// The factor "Авто" picks for a screen: as large as the designed layout fits, in steps of 0.05,
// never below 1.0 (1920 x 1080 gives 1.4).
double autoScaleFactor(int screenWidth, int screenHeight);

// A factor as the command line or the settings give it: "1.5", "150", "150%"; nothing for "auto",
// for text that is no number, and for factors outside 1.0 .. 4.0.
std::optional<double> parseScale(const QString& text);

// Settles the factor before the application object exists: `--scale F` wins, then the "Масштаб"
// setting, then "Авто" from the primary screen. Sets QT_SCALE_FACTOR unless the factor is 1.
// Returns the factor chosen.
double applyScaleBeforeStart(int& argc, char** argv);

} // namespace kuzbrik
