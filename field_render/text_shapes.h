// Texts shaped once and kept: measuring and drawing a text both shape it, which costs more than
// drawing a board's cell, and a board shows the same few letters in one font frame after frame.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

class QPaintDevice;

namespace kuzbrik {

struct TextShape {
    int width = 0;      // the advance of the whole text, as QFontMetrics gives it
    qreal baseline = 0; // where the glyphs' baseline is below the text's top
    QList<QGlyphRun> runs;
};

// The text shaped in `font` for `device`. Shapes are kept for the last font and resolution used
// (one set for each thread); the reference is good until the next call.
const TextShape& shapedText(const QFont& font, QPaintDevice* device, const QString& text);

} // namespace kuzbrik
