/*
 * Turns each highlight kind into a text format with a fixed foreground colour, with comments also
 * set in italic, and gives the colour of the gutter's line numbers. With the strong flag, both
 * colours are passed through darkenedFor.
 */
#include "ui/editor/program_colours.h"

#include "ui/common/contrast.h"

namespace kuzbrik {

QColor gutterTextColour(bool strong) {
    return strong ? darkenedFor(kGutterText, kGutterBackground) : kGutterText;
}

QTextCharFormat highlightFormat(HighlightKind kind, bool strong) {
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
    // This step runs after the switch, so every kind keeps the settings made above, such as the
    // comment's italic. Only the foreground is replaced.
    if (strong) {
        const QColor colour = format.foreground().color();
        format.setForeground(darkenedFor(darkenedFor(colour, kMarkedLineTint), Qt::white));
    }
    return format;
}

} // namespace kuzbrik
