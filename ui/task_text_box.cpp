#include "ui/task_text_box.h"

#include "ui/controls.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace kuzbrik {

void setUpTaskTextBox(QPlainTextEdit& box) {
    box.setReadOnly(true);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setFont(arial(14));
}

// A hidden box gets its resize event only when shown; sending it lays the text out at the box's width
// now, exactly as the shown box does.
TextFit taskTextFit(const QString& text) {
    QPlainTextEdit box;
    setUpTaskTextBox(box);
    box.setPlainText(text);
    box.ensurePolished();
    box.resize(kTaskTextBoxPlace.size());
    QResizeEvent resized(box.size(), QSize());
    QCoreApplication::sendEvent(&box, &resized);
    TextFit fit;
    QAbstractTextDocumentLayout* layout = box.document()->documentLayout();
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out when it is not yet
        fit.lines += block.layout()->lineCount();
    }
    const int margins = 2 * int(box.document()->documentMargin());
    fit.shown = (box.viewport()->height() - margins) / box.fontMetrics().lineSpacing();
    return fit;
}

} // namespace kuzbrik
