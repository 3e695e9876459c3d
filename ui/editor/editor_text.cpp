/*
 * Maps between document positions and line/column pairs and edits whole lines by block number; two
 * string helpers serve indentation and insertion.
 */
#include "ui/editor/editor_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace kuzbrik {

EditorPosition editorCaret(const QPlainTextEdit& editor) {
    const int end = editor.textCursor().selectionEnd();
    const QTextBlock block = editor.document()->findBlock(end);
    return {block.blockNumber(), end - block.position()};
}

QString editorLine(const QPlainTextEdit& editor, int index) {
    return editor.document()->findBlockByNumber(index).text();
}

void editorSetLine(QPlainTextEdit& editor, int index, const QString& text) {
    const QTextBlock block = editor.document()->findBlockByNumber(index);
    if (!block.isValid()) {
        return;
    }
    QTextCursor cursor(block);
    // The selection now spans the whole line, so insertText replaces exactly that line.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    editor.setTextCursor(cursor);
}

void editorInsertLine(QPlainTextEdit& editor, int index, const QString& text) {
    const QTextBlock block = editor.document()->findBlockByNumber(index);
    if (!block.isValid()) {
        return;
    }
    QTextCursor cursor(block);
    // Inserting at the line's start and then splitting pushes the old line down, all as one undo
    // step.
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.insertBlock();
    cursor.endEditBlock();
    editor.setTextCursor(cursor);
}

int leadingBlanks(const QString& line) {
    int count = 0;
    while (count < line.size() && line[count] == QLatin1Char(' ')) {
        ++count;
    }
    return count;
}

QString insertedAt(const QString& line, int column, const QString& word) {
    QString result = line;
    // The column is clamped: -3 puts the word first, and 99 on a five-letter line appends it.
    result.insert(qBound(0, column, static_cast<int>(line.size())), word);
    return result;
}

} // namespace kuzbrik
