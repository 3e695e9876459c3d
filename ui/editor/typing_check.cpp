#include "ui/editor/typing_check.h"

#include "ui/editor/plain_text_lines.h"
#include "ui/editor/program_editor.h"
#include "ui/editor/raw_text_snapshot.h"

#include <QTextDocument>
#include <QTimer>

#include <utility>

namespace kuzbrik {

TypingCheck::TypingCheck(ProgramEditor* editor) : QObject(editor), editor_(editor), pause_(new QTimer(this)) {
    pause_->setSingleShot(true);
    pause_->setInterval(kPauseMs);
    worker_.setMaxThreadCount(1);
    connect(pause_, &QTimer::timeout, this, &TypingCheck::checkNow);
    connect(editor->document(), &QTextDocument::contentsChange, this, &TypingCheck::textChanged);
    RawTextSnapshot::of(editor->document()); // follows the text from now on
}

TypingCheck::~TypingCheck() {
    worker_.clear();
    worker_.waitForDone(); // its result, posted to this object, is dropped with it
}

void TypingCheck::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    ++generation_; // a result under way is for the old setting
    waiting_.reset();
    if (enabled) {
        pause_->start();
    } else {
        pause_->stop();
        editor_->clearTypingMark();
    }
}

bool TypingCheck::pauseRunning() const {
    return pause_->isActive();
}

// Every change restarts the pause, so nothing is checked while the pupil keeps typing, and makes any
// copy taken before it out of date.
void TypingCheck::textChanged() {
    ++generation_;
    if (enabled_) {
        pause_->start();
    }
}

void TypingCheck::checkNow() {
    if (!enabled_) {
        return;
    }
    Job job{generation_, RawTextSnapshot::of(editor_->document()).text()};
    if (busy_) {
        waiting_ = std::move(job);
    } else {
        start(std::move(job));
    }
}

// The worker gets its own copy of the text and makes its own lines and program from it; it hands back
// only the diagnosis, through the window's event queue.
void TypingCheck::start(Job job) {
    busy_ = true;
    worker_.start([this, job = std::move(job)] {
        const std::optional<TypingDiagnosis> diagnosis = diagnoseProgram(rawTextLines(job.text.joined()));
        QMetaObject::invokeMethod(
            this, [this, generation = job.generation, diagnosis] { finished(generation, diagnosis); },
            Qt::QueuedConnection);
    });
}

void TypingCheck::finished(std::uint64_t generation, const std::optional<TypingDiagnosis>& diagnosis) {
    busy_ = false;
    if (waiting_) {
        start(*std::exchange(waiting_, std::nullopt));
    }
    const bool current = enabled_ && generation == generation_;
    if (current) {
        if (diagnosis) {
            editor_->setTypingMark(diagnosis->line, QString::fromStdString(diagnosis->message));
        } else {
            editor_->clearTypingMark();
        }
    }
    emit resultArrived(current);
}

void TypingCheck::waitForWorker() {
    worker_.waitForDone();
}

} // namespace kuzbrik
