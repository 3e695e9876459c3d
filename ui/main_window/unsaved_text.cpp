#include "ui/main_window/unsaved_text.h"

#include "files/user_folders.h"
#include "text/textfile.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>

namespace kuzbrik {
namespace {

constexpr int kPauseMs = 700; // typing goes on without a write after every key

QString stateFolder() {
    return QString::fromStdString(userStateFolder());
}

} // namespace

UnsavedText::UnsavedText(QPlainTextEdit* editor, QObject* parent)
    : QObject(parent), editor_(editor), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setInterval(kPauseMs);
    connect(timer_, &QTimer::timeout, this, &UnsavedText::write);
    connect(editor_->document(), &QTextDocument::contentsChanged, this, &UnsavedText::changed);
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

void UnsavedText::flush() {
    if (pending_) {
        timer_->stop();
        write();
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
    savedText_ = editor_->toPlainText();
    forgetFiles();
}

void UnsavedText::forgetFiles() {
    QFile::remove(path());
    QFile::remove(taskPath());
    taskWritten_ = false;
}

// An empty text or one that is in a program file is nothing to keep. The task's name goes first:
// a text on disk never names a task it was not written for.
void UnsavedText::write() {
    pending_ = false;
    const QString text = editor_->toPlainText();
    if (text.isEmpty() || text == savedText_) {
        forgetFiles();
        return;
    }
    QDir().mkpath(stateFolder());
    if (!writeTask()) {
        return;
    }
    const Status written = writeFileAtomic(path().toStdString(), text.toStdString());
    if (!written.ok()) {
        reportFailure(written.error()); // the older copy, if any, stays whole
        return;
    }
    failureReported_ = false;
}

bool UnsavedText::writeTask() {
    if (taskWritten_ && writtenTask_ == task_) {
        return true;
    }
    if (task_.empty()) {
        QFile::remove(taskPath());
    } else if (const Status written = writeFileAtomic(taskPath().toStdString(), task_); !written.ok()) {
        reportFailure(written.error());
        return false;
    }
    writtenTask_ = task_;
    taskWritten_ = true;
    return true;
}

void UnsavedText::reportFailure(const std::string& reason) {
    taskWritten_ = false;
    if (failureReported_) {
        return;
    }
    failureReported_ = true;
    emit cannotKeep(QString::fromStdString(reason));
}

} // namespace kuzbrik
