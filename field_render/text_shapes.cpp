/*
 * Shapes a text once for a font and screen resolution and keeps the result in a table for each
 * thread, keyed by the text. Later calls hand back the stored width, baseline and glyph runs
 * instead of laying the text out again.
 */
#include "field_render/text_shapes.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <QTextLayout>

namespace kuzbrik {

const TextShape& shapedText(const QFont& font, QPaintDevice* device, const QString& text) {
    struct Shapes {
        QFont font;
        int dpi = 0;
        QHash<QString, TextShape> shapes;
    };
    constexpr qsizetype kMostKept = 256;
    thread_local Shapes kept;
    const int dpi = device->logicalDpiX();
    // Rather than evicting single entries, the whole table is emptied when the font or the
    // device's logical DPI changes or when 256 texts are kept, so it never holds more than 256.
    if (kept.dpi != dpi || kept.font != font || kept.shapes.size() >= kMostKept) {
        kept.font = font;
        kept.dpi = dpi;
        kept.shapes.clear();
    }
    auto found = kept.shapes.find(text);
    if (found == kept.shapes.end()) {
        TextShape shape;
        shape.width = QFontMetrics(font, device).horizontalAdvance(text);
        QTextLayout layout(text, font, device);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        shape.baseline = line.isValid() ? line.ascent() : 0;
        shape.runs = layout.glyphRuns();
        found = kept.shapes.insert(text, shape);
    }
    return *found;
}

} // namespace kuzbrik
