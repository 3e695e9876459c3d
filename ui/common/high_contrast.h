// The high-contrast view of a window: text at least 16 pixels high, black on white, a navy selection,
// and every text colour a control was given darkened to keep a strong contrast. Switching it off
// gives every control back the font and colours it was designed with.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace kuzbrik {

inline constexpr int kHighContrastTextPixels = 16;

// The colours of the high-contrast view, for every control that does not set its own.
QPalette highContrastPalette();

// Turns the view on or off for `window` and every control in it (menus included). Safe to call
// again with the same value.
void applyHighContrast(QWidget* window, bool on);
bool inHighContrast(const QWidget* widget);

// The colour a control shows for the text colour `designed`: in the high-contrast view darkened
// against the control's backgrounds (window, base and button), otherwise `designed` itself.
QColor shownTextColour(const QWidget* widget, const QColor& designed);

} // namespace kuzbrik
