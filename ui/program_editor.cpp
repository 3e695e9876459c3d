/*
 * Paints a mark over each tab in the editor's visible text, on top of the text the base editor
 * paints.
 */
#include "ui/program_editor.h"

#include "ui/tab_marks.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

namespace kuzbrik {

ProgramEditor::ProgramEditor(QWidget* parent) : QPlainTextEdit(parent) {}

// Blocks are walked from the first visible one; the loop stops at the first block whose top is
// below the viewport, so only what can be seen is checked.
void ProgramEditor::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    const qreal bottom = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF rect = blockBoundingGeometry(block).translated(contentOffset());
        if (rect.top() > bottom) {
            break;
        }
        if (block.isVisible() && block.text().contains(QLatin1Char('\t'))) {
            drawTabMarks(block, rect);
        }
    }
}

// A tab's mark covers the room between its own cursor position and the next one, on the wrapped
// line that holds it, so it is as wide as the tab's jump.
void ProgramEditor::drawTabMarks(const QTextBlock& block, const QRectF& blockRect) {
    QPainter painter(viewport());
    const QString text = block.text();
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\t')) {
            continue;
        }
        const QTextLine line = layout->lineForTextPosition(i);
        if (!line.isValid()) {
            continue;
        }
        const qreal left = line.cursorToX(i);
        const qreal right = line.cursorToX(i + 1);
        const QRectF room(blockRect.left() + left, blockRect.top() + line.y(), right - left, line.height());
        drawTabMark(painter, room);
    }
}

} // namespace kuzbrik
