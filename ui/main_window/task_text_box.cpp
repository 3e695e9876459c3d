#include "ui/main_window/task_text_box.h"

#include "ui/common/controls.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace kuzbrik {

void setUpTaskTextBox(QPlainTextEdit& box) {
    box.setReadOnly(true);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setFont(arial(14));
}

bool lineInSight(const QPlainTextEdit& box, const QTextCursor& atLine) {
    return box.cursorRect(atLine).bottom() < box.viewport()->height();
}

// The box is shown off the screen: only a shown box lays its text out at its own width, just as the
// main window's box does. A line is in sight when all of it is, the box scrolled to the top.
TextFit taskTextFit(const QString& text) {
    QPlainTextEdit box;
    box.setAttribute(Qt::WA_DontShowOnScreen);
    setUpTaskTextBox(box);
    box.resize(kTaskTextBoxPlace.size());
    box.show();
    box.setPlainText(text);
    TextFit fit;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            QTextCursor atLine(block);
            atLine.setPosition(block.position() + block.layout()->lineAt(i).textStart());
            ++fit.lines;
            fit.hidden += lineInSight(box, atLine) ? 0 : 1;
        }
    }
    return fit;
}

} // namespace kuzbrik
