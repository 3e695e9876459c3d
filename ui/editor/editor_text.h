// The editor's text as the pupil typed it: logical lines (text blocks), never wrapped display lines,
// with the caret placements the editor aids rely on.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace kuzbrik {

struct EditorPosition {
    int line = 0;   // from 0
    int column = 0; // characters before the caret on its line
};

// The caret's line and column; with a selection, the end of the selection.
EditorPosition editorCaret(const QPlainTextEdit& editor);
QString editorLine(const QPlainTextEdit& editor, int index);
// Replaces the whole text of the line; the caret ends at the end of that line.
void editorSetLine(QPlainTextEdit& editor, int index, const QString& text);
// Inserts a new line in front of line `index`; the caret ends at the start of the old line, now
// one further down.
void editorInsertLine(QPlainTextEdit& editor, int index, const QString& text);

// The blanks (U+0020 only, a tab stops the count) at the start of the line.
int leadingBlanks(const QString& line);
// The line with `word` put in front of the character at `column` (at the end when column is the
// line's length).
QString insertedAt(const QString& line, int column, const QString& word);

} // namespace kuzbrik
