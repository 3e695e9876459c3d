#include "ui/main_window/unsaved_text.h"

#include "files/user_folders.h"
#include "text/textfile.h"
#include "ui/editor/raw_text_snapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTimer>

#include <utility>

namespace kuzbrik {
namespace {

constexpr int kPauseMs = 700; // typing goes on without a write after every key

QString stateFolder() {
    return QString::fromStdString(userStateFolder());
}

// The raw text in its plain form, as QTextDocument::toPlainText gives it, in UTF-8.
std::string plainUtf8(const RawText& text) {
    QString raw = text.joined();
    for (QChar& unit : raw) { // detaches a one-piece snapshot: the copy is the worker's own
        const char16_t code = unit.unicode();
        if (code == 0x2029 || code == 0x2028 || code == 0xFDD0 || code == 0xFDD1) {
            unit = QLatin1Char('\n');
        } else if (code == 0x00A0) {
            unit = QLatin1Char(' ');
        }
    }
    return raw.toStdString();
}

} // namespace

UnsavedText::UnsavedText(QPlainTextEdit* editor, QObject* parent)
    : QObject(parent), editor_(editor), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setInterval(kPauseMs);
    worker_.setMaxThreadCount(1);
    connect(timer_, &QTimer::timeout, this, &UnsavedText::writeInBackground);
    connect(editor_->document(), &QTextDocument::contentsChanged, this, &UnsavedText::changed);
    RawTextSnapshot::of(editor_->document()); // follows the text from now on
}

UnsavedText::~UnsavedText() {
    worker_.waitForDone(); // the last snapshot is written; a failure posted to this object is dropped
}

QString UnsavedText::path() {
    return stateFolder() + QStringLiteral("/unsaved.prg");
}

QString UnsavedText::taskPath() {
    return stateFolder() + QStringLiteral("/unsaved.task");
}

QString UnsavedText::backupPath() {
    return stateFolder() + QStringLiteral("/unsaved-backup.prg");
}

void UnsavedText::setTask(const std::string& task) {
    task_ = task;
}

void UnsavedText::changed() {
    if (held_) {
        return;
    }
    pending_ = true;
    timer_->start();
}

UnsavedText::Job UnsavedText::snapshot() const {
    return {RawTextSnapshot::of(editor_->document()).text(), task_, savedPrint_};
}

void UnsavedText::writeInBackground() {
    if (!pending_) {
        return;
    }
    pending_ = false;
    std::lock_guard lock(jobMutex_);
    nextJob_ = snapshot();
    if (!draining_) {
        draining_ = true;
        worker_.start([this] { drainJobs(); });
    }
}

// Writes the newest snapshot until none waits; a failure is said through the window's event queue.
void UnsavedText::drainJobs() {
    for (;;) {
        std::unique_lock lock(jobMutex_);
        if (!nextJob_) {
            draining_ = false;
            return;
        }
        const Job job = *std::exchange(nextJob_, std::nullopt);
        lock.unlock();
        if (const std::optional<std::string> reason = keep(job)) {
            QMetaObject::invokeMethod(
                this, [this, said = QString::fromStdString(*reason)] { emit cannotKeep(said); },
                Qt::QueuedConnection);
        }
    }
}

void UnsavedText::flush() {
    timer_->stop();
    worker_.waitForDone();
    if (pending_) {
        pending_ = false;
        if (const std::optional<std::string> reason = keep(snapshot())) {
            emit cannotKeep(QString::fromStdString(*reason));
        }
    }
}

void UnsavedText::hold() {
    timer_->stop();
    pending_ = false;
    held_ = true;
}

void UnsavedText::release() {
    held_ = false;
    pending_ = false;
}

void UnsavedText::markSaved() {
    timer_->stop();
    pending_ = false;
    savedPrint_ = printOf(RawTextSnapshot::of(editor_->document()).text());
    worker_.waitForDone(); // a write under way must not bring the files back after they are gone
    forgetFiles();
}

void UnsavedText::forgetFiles() {
    QFile::remove(path());
    QFile::remove(taskPath());
    taskWritten_ = false;
    writtenPrint_ = TextPrint{};
}

// An empty text or one that is in a program file is nothing to keep. The task's name goes first:
// a text on disk never names a task it was not written for. Returns the failure to say, if any.
std::optional<std::string> UnsavedText::keep(const Job& job) {
    const TextPrint print = printOf(job.raw);
    if (job.raw.isEmpty() || print == job.saved) {
        forgetFiles();
        return std::nullopt;
    }
    if (print == writtenPrint_ && taskWritten_ && writtenTask_ == job.task &&
        QFileInfo(path()).size() == writtenBytes_) {
        return std::nullopt; // the file holds this text already (and was not removed or changed since)
    }
    QDir().mkpath(stateFolder());
    if (const Status task = writeTask(job.task); !task.ok()) {
        return failure(task.error());
    }
    const std::string plain = plainUtf8(job.raw);
    const Status written = writeFileAtomic(path().toStdString(), plain);
    if (!written.ok()) {
        return failure(written.error()); // the older copy, if any, stays whole
    }
    writtenPrint_ = print;
    writtenBytes_ = static_cast<qint64>(plain.size());
    failureReported_ = false;
    return std::nullopt;
}

Status UnsavedText::writeTask(const std::string& task) {
    if (taskWritten_ && writtenTask_ == task) {
        return Done{};
    }
    if (task.empty()) {
        QFile::remove(taskPath());
    } else if (Status written = writeFileAtomic(taskPath().toStdString(), task); !written.ok()) {
        return written;
    }
    writtenTask_ = task;
    taskWritten_ = true;
    return Done{};
}

std::optional<std::string> UnsavedText::failure(const std::string& reason) {
    taskWritten_ = false;
    writtenPrint_ = TextPrint{};
    if (failureReported_) {
        return std::nullopt;
    }
    failureReported_ = true;
    return reason;
}

} // namespace kuzbrik
