// The colours of highlighted program text, shared by the editor and the program view.
#pragma once

#include "lang/highlight.h"

#include <QColor>
#include <QTextCharFormat>

namespace kuzbrik {

inline const QColor kGutterText(140, 140, 140);
inline const QColor kMarkedLineTint(255, 222, 222);
inline const QColor kMarkRed(220, 0, 0);

// The format of one kind of highlighted text; the font's family and size stay the editor's.
QTextCharFormat highlightFormat(HighlightKind kind);

} // namespace kuzbrik
