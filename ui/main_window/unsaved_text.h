// Keeps the pupil's text safe: every change of the editor is written, a moment later and atomically,
// to the user's state folder, so a crash or a closed window loses nothing. The loaded task's name is
// kept beside the text, so the next start can bring back both. A text that was saved to (or opened
// from) a program file is not kept: it is safe in that file.
#pragma once

#include <QObject>
#include <QString>

#include <string>

class QPlainTextEdit;
class QTimer;

namespace kuzbrik {

class UnsavedText : public QObject {
    Q_OBJECT
public:
    UnsavedText(QPlainTextEdit* editor, QObject* parent);

    // The file the text is kept in, the file with its task's name, and the copy of a text the pupil
    // chose not to restore (kept until the next start).
    static QString path();
    static QString taskPath();
    static QString backupPath();

    // The task the text is written for; kept with the next write.
    void setTask(const std::string& task);
    // The text is now in a program file: nothing to keep until the next change.
    void markSaved();
    // Writes a pending change at once (a pending change is otherwise written after a short pause).
    void flush();
    // While a kept text is being put back, the files already hold it: changes are not written.
    void hold();
    // Writing goes on; the editor's text as it is now is the one the files hold.
    void release();

signals:
    // The text cannot be kept (the reason names the file); said once until a write succeeds again.
    void cannotKeep(const QString& reason);

private:
    void changed();
    void write();
    void forgetFiles();
    bool writeTask();
    void reportFailure(const std::string& reason);

    QPlainTextEdit* editor_;
    QTimer* timer_;
    bool pending_ = false;
    bool held_ = false;
    bool failureReported_ = false;
    QString savedText_; // the text as last saved to or opened from a program file
    std::string task_;
    std::string writtenTask_; // the task name the task file holds, as far as this start knows
    bool taskWritten_ = false;
};

} // namespace kuzbrik
