// Whole program lines put into the editor where the caret is, as one edit the pupil can undo.
#pragma once

#include <QStringList>

class QPlainTextEdit;

namespace kuzbrik {

// Each line goes in indented as the caret's line is (its leading blanks and tabs). A blank caret's
// line is filled by them; with the caret before the first word of its line they go in above it,
// otherwise below it. The caret ends at the end of the last inserted line. No lines, no edit.
void insertLinesAtCaret(QPlainTextEdit& editor, const QStringList& lines);

} // namespace kuzbrik
