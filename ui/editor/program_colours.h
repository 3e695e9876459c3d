// The colours of highlighted program text, shared by the editor and the program view.
#pragma once

#include "lang/highlight.h"

#include <QColor>
#include <QTextCharFormat>

namespace kuzbrik {

inline const QColor kGutterText(140, 140, 140);
inline const QColor kMarkedLineTint(255, 222, 222);
inline const QColor kMarkRed(220, 0, 0);
inline const QColor kGutterBackground(240, 244, 244);

// The format of one kind of highlighted text; the font's family and size stay the editor's. With
// `strong` (the high-contrast view) each colour is darkened to keep a strong contrast on white and on
// the tint of a marked line.
QTextCharFormat highlightFormat(HighlightKind kind, bool strong = false);
// The line numbers' colour in the gutter; darker with `strong`.
QColor gutterTextColour(bool strong);

} // namespace kuzbrik
