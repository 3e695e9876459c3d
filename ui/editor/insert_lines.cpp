#include "ui/editor/insert_lines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace kuzbrik {
namespace {

// The blanks and tabs a line starts with.
QString indentOf(const QString& line) {
    qsizetype length = 0;
    while (length < line.size() && (line[length] == QLatin1Char(' ') || line[length] == QLatin1Char('\t'))) {
        ++length;
    }
    return line.left(length);
}

} // namespace

void insertLinesAtCaret(QPlainTextEdit& editor, const QStringList& lines) {
    if (lines.isEmpty()) {
        return;
    }
    QTextCursor cursor = editor.textCursor();
    const QTextBlock block = cursor.block(); // with a selection, the line its end (the caret) is on
    const QString line = block.text();
    const QString indent = indentOf(line);
    QStringList indented;
    for (const QString& text : lines) {
        indented << indent + text;
    }
    const QString joined = indented.join(QLatin1Char('\n'));
    const int lineStart = block.position();
    const int lineEnd = lineStart + static_cast<int>(line.size());

    cursor.beginEditBlock();
    if (indent.size() == line.size()) { // a blank line: filled
        cursor.setPosition(lineStart);
        cursor.setPosition(lineEnd, QTextCursor::KeepAnchor);
        cursor.insertText(joined);
    } else if (cursor.positionInBlock() <= indent.size()) { // before the first word: above
        cursor.setPosition(lineStart);
        cursor.insertText(joined + QLatin1Char('\n'));
        cursor.movePosition(QTextCursor::PreviousCharacter);
    } else { // below
        cursor.setPosition(lineEnd);
        cursor.insertText(QLatin1Char('\n') + joined);
    }
    cursor.endEditBlock();
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
}

} // namespace kuzbrik
