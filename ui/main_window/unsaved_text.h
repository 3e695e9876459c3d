// Keeps the pupil's text safe: every change of the editor is written, a moment later and atomically,
// to the user's state folder, so a crash or a closed window loses nothing. The loaded task's name is
// kept beside the text, so the next start can bring back both. A text that was saved to (or opened
// from) a program file is not kept: it is safe in that file.
//
// The window's thread only takes a snapshot of the text at the end of a pause; a worker thread
// compares, converts and writes it, and writes only a text that differs from the one last written.
#pragma once

#include "text/result.h"
#include "ui/main_window/text_print.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <mutex>
#include <optional>
#include <string>

class QPlainTextEdit;
class QTimer;

namespace kuzbrik {

class UnsavedText : public QObject {
    Q_OBJECT
public:
    UnsavedText(QPlainTextEdit* editor, QObject* parent);
    ~UnsavedText() override; // waits for a write under way

    // The file the text is kept in, the file with its task's name, and the copy of a text the pupil
    // chose not to restore (kept until the next start).
    static QString path();
    static QString taskPath();
    static QString backupPath();

    // The task the text is written for; kept with the next write.
    void setTask(const std::string& task);
    // The text is now in a program file: nothing to keep until the next change.
    void markSaved();
    // Writes a pending change at once, on the calling thread (a pending change is otherwise written
    // by the worker after a short pause).
    void flush();
    // What the end of a pause does: hands a snapshot of the text to the worker.
    void writeInBackground();
    // While a kept text is being put back, the files already hold it: changes are not written.
    void hold();
    // Writing goes on; the editor's text as it is now is the one the files hold.
    void release();

signals:
    // The text cannot be kept (the reason names the file); said once until a write succeeds again.
    void cannotKeep(const QString& reason);

private:
    struct Job {
        RawText raw; // the document's raw text, an immutable snapshot
        std::string task;
        TextPrint saved; // the text as last saved to or opened from a program file
    };

    void changed();
    Job snapshot() const;
    void drainJobs();

    // Worker side: run by one thread at a time (the worker, or the window's after waiting for it).
    std::optional<std::string> keep(const Job& job);
    void forgetFiles();
    Status writeTask(const std::string& task);
    std::optional<std::string> failure(const std::string& reason);

    QPlainTextEdit* editor_;
    QTimer* timer_;
    bool pending_ = false;
    bool held_ = false;
    std::string task_;
    TextPrint savedPrint_;

    std::mutex jobMutex_;
    std::optional<Job> nextJob_; // only the newest snapshot waits; older ones are out of date
    bool draining_ = false;

    std::string writtenTask_; // the task name the task file holds, as far as this start knows
    bool taskWritten_ = false;
    TextPrint writtenPrint_;   // the text the text file holds, as far as this start knows
    qint64 writtenBytes_ = -1; // and its size, to notice the file removed or changed by others
    bool failureReported_ = false;

    QThreadPool worker_; // last: destroyed first, so it waits while the rest is still there
};

} // namespace kuzbrik
