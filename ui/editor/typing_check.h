// Checks the editor's program while the pupil types: a moment after the typing stops, the text is
// translated on a worker thread and the first faulty line gets the editor's typing mark. The window's
// thread only takes a snapshot of the text, starts the job and shows its result; it never translates.
#pragma once

#include "ui/editor/raw_text_snapshot.h"
#include "ui/editor/typing_diagnosis.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <cstdint>
#include <optional>

class QTimer;

namespace kuzbrik {

class ProgramEditor;

class TypingCheck : public QObject {
    Q_OBJECT
public:
    // The pause after the last change before the program is checked.
    static constexpr int kPauseMs = 700;

    explicit TypingCheck(ProgramEditor* editor); // a child of the editor
    ~TypingCheck() override;                     // waits for a translation under way

    // Off: no checks, no mark. Switched on, the text as it stands is checked after a pause.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool pauseRunning() const;
    // What the end of a pause does: copies the text and starts its translation, or, while one is under
    // way, keeps the copy to start next in place of any copy already waiting.
    void checkNow();
    // Blocks until the translation under way, if any, is done; its result then waits in the event queue.
    void waitForWorker();

signals:
    // A translation's result reached the window; `shown` is false when the text had changed since
    // the copy (or the checks were switched off), and the result was dropped.
    void resultArrived(bool shown);

private:
    struct Job {
        std::uint64_t generation = 0;
        RawText text; // the document's raw text, a snapshot shared with the window's thread
    };

    void textChanged();
    void start(Job job);
    void finished(std::uint64_t generation, const std::optional<TypingDiagnosis>& diagnosis);

    ProgramEditor* editor_;
    QTimer* pause_;
    QThreadPool worker_;           // one thread: one translation at a time
    std::uint64_t generation_ = 0; // counts the text's changes
    bool enabled_ = false;
    bool busy_ = false;
    std::optional<Job> waiting_;
};

} // namespace kuzbrik
