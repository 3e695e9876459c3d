// Keeps the pupil's text safe: every change of the editor is written, a moment later and atomically,
// to the user's state folder, so a crash or a closed window loses nothing. A text that was saved to
// (or opened from) a program file is not kept: it is safe in that file.
#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QTimer;

namespace kuzbrik {

class UnsavedText : public QObject {
    Q_OBJECT
public:
    UnsavedText(QPlainTextEdit* editor, QObject* parent);

    // The file the text is kept in.
    static QString path();

    // The text is now in a program file: nothing to keep until the next change.
    void markSaved();
    // Writes a pending change at once (a pending change is otherwise written after a short pause).
    void flush();
    // The text kept by an earlier start that ended without saving it; empty when there is none.
    // It is offered once: reading it forgets it.
    static QString takeKeptText();

private:
    void changed();
    void write();

    QPlainTextEdit* editor_;
    QTimer* timer_;
    bool pending_ = false;
    QString savedText_; // the text as last saved to or opened from a program file
};

} // namespace kuzbrik
