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
// for text that is no number (also "nan" and "inf"), and for factors outside 1.0 .. 4.0.
std::optional<double> parseScale(const QString& text);

// `wanted`, or the largest factor in steps of 0.05 at which the designed layout fits in `available`
// (the screen's area for windows) when `wanted` does not fit; never below 1.0.
double fittingScale(double wanted, int availableWidth, int availableHeight);

// The factor asked for (by `--scale`, the setting or "Авто") and the one the windows are drawn at.
struct ScaleChoice {
    double wanted = 1.0;
    double used = 1.0;
};

// Settles the factor before the application object exists: `--scale F` wins, then the "Масштаб"
// setting, then "Авто" from the primary screen; a factor at which the main window would not fit in
// the screen's available area gives way to the largest that fits. Sets QT_SCALE_FACTOR unless the
// factor is 1. Returns the factor asked for and the one chosen.
ScaleChoice applyScaleBeforeStart(int& argc, char** argv);

// What applyScaleBeforeStart() settled in this program; both 1 when it was not called.
ScaleChoice startedScale();
// Records the choice startedScale() gives (applyScaleBeforeStart() does; the window tests give theirs).
void recordStartedScale(const ScaleChoice& choice);

// The settings window's words for a factor that gave way: "Масштаб 200 % не помещается на экране,
// используется 140 %."; empty when the factor used is the one asked for.
QString scaleFitNote(const ScaleChoice& choice);

} // namespace kuzbrik
