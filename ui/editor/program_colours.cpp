#include "ui/editor/program_colours.h"

namespace kuzbrik {

QTextCharFormat highlightFormat(HighlightKind kind) {
    QTextCharFormat format;
    switch (kind) {
    case HighlightKind::Keyword:
        format.setForeground(QColor(0, 0, 160));
        break;
    case HighlightKind::Number:
        format.setForeground(QColor(160, 0, 160));
        break;
    case HighlightKind::Comment:
        format.setForeground(QColor(120, 120, 120));
        format.setFontItalic(true);
        break;
    case HighlightKind::ProcedureName:
        format.setForeground(QColor(170, 85, 0));
        break;
    }
    return format;
}

} // namespace kuzbrik
