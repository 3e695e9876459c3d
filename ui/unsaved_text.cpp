#include "ui/unsaved_text.h"

#include "files/user_folders.h"
#include "text/file_limits.h"
#include "text/textfile.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>

namespace kuzbrik {
namespace {

constexpr int kPauseMs = 700; // typing goes on without a write after every key

} // namespace

UnsavedText::UnsavedText(QPlainTextEdit* editor, QObject* parent)
    : QObject(parent), editor_(editor), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setInterval(kPauseMs);
    connect(timer_, &QTimer::timeout, this, &UnsavedText::write);
    connect(editor_->document(), &QTextDocument::contentsChanged, this, &UnsavedText::changed);
}

QString UnsavedText::path() {
    return QString::fromStdString(userStateFolder()) + QStringLiteral("/unsaved.prg");
}

void UnsavedText::changed() {
    pending_ = true;
    timer_->start();
}

void UnsavedText::flush() {
    if (pending_) {
        timer_->stop();
        write();
    }
}

void UnsavedText::markSaved() {
    timer_->stop();
    pending_ = false;
    savedText_ = editor_->toPlainText();
    QFile::remove(path());
}

// An empty text or one that is in a program file is nothing to keep.
void UnsavedText::write() {
    pending_ = false;
    const QString text = editor_->toPlainText();
    if (text.isEmpty() || text == savedText_) {
        QFile::remove(path());
        return;
    }
    QDir().mkpath(QString::fromStdString(userStateFolder()));
    static_cast<void>(
        writeFileAtomic(path().toStdString(), text.toStdString())); // a failure keeps the older copy
}

QString UnsavedText::takeKeptText() {
    const FileResult kept = readFileBytes(path().toStdString(), kMaxProgramFileBytes);
    QFile::remove(path());
    return kept.ok() ? QString::fromStdString(kept.value()) : QString();
}

} // namespace kuzbrik
