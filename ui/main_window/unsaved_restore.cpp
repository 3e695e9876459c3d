#include "ui/main_window/unsaved_restore.h"

#include "ui/common/dialogs.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/unsaved_text.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QThread>
#include <QTimer>

#include <memory>

namespace kuzbrik {
namespace {

const QString kTitle = QStringLiteral("Кузябрик 4.0");
const QString kQuestion = QStringLiteral("Восстановить программу, которая не была сохранена?");
const QString kProgress = QStringLiteral("Программа, которая не была сохранена, восстанавливается: %1 %");
// A text that takes this many turns of the event loop shows how far it has come.
constexpr std::size_t kPiecesWorthProgress = 8;

} // namespace

UnsavedRestore::UnsavedRestore(TForm1& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("unsavedRestore"));
}

// The backup of a text declined at the previous start has had its one more start.
void UnsavedRestore::start() {
    QFile::remove(UnsavedText::backupPath());
    window_.unsavedText().hold();
    window_.programEditor().setReadOnly(true);
    // The thread deletes itself once done; a restore gone by then (the window closed) hears nothing.
    auto kept = std::make_shared<Result<KeptText>>(KeptText{});
    QThread* reader =
        QThread::create([kept, text = UnsavedText::path().toStdString(),
                         task = UnsavedText::taskPath().toStdString()] { *kept = readKeptText(text, task); });
    connect(reader, &QThread::finished, this, [this, kept] { read(*kept); });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

void UnsavedRestore::read(const Result<KeptText>& kept) {
    if (!kept.ok()) {
        refuse(kept.error());
        return;
    }
    kept_ = kept.value();
    if (kept_.empty()) {
        finish();
        return;
    }
    if (!dialogs::confirm(&window_, kTitle, kQuestion)) {
        decline();
        return;
    }
    if (!kept_.task.empty()) {
        const Status loaded = window_.loadTaskNamed(kept_.task);
        if (!loaded.ok()) {
            dialogs::message(&window_, QString::fromStdString(loaded.error())); // the text comes back alone
        }
    }
    fillNext();
}

// A text that cannot be read (too large for a program file, unreadable) is set aside, not lost.
void UnsavedRestore::refuse(const std::string& reason) {
    QString text = QStringLiteral("Программа, которая не была сохранена, не восстановлена. ") +
                   QString::fromStdString(reason) + QLatin1Char('.');
    if (keepAsBackup(UnsavedText::path(), UnsavedText::taskPath(), UnsavedText::backupPath()).ok()) {
        text += QStringLiteral(" До следующего запуска она лежит в файле ") + UnsavedText::backupPath() +
                QLatin1Char('.');
    }
    dialogs::message(&window_, text);
    finish();
}

// "Нет" sets the text aside until the next start, where the pupil can still open it.
void UnsavedRestore::decline() {
    const Status moved =
        keepAsBackup(UnsavedText::path(), UnsavedText::taskPath(), UnsavedText::backupPath());
    if (moved.ok()) {
        window_.showEditorNote(QStringLiteral("Программа не восстановлена. До следующего запуска она "
                                              "лежит в файле ") +
                               UnsavedText::backupPath());
    } else {
        dialogs::message(&window_, QString::fromStdString(moved.error()));
    }
    finish();
}

// One piece per turn of the event loop; all pieces together are one edit, which Ctrl+Z undoes.
void UnsavedRestore::fillNext() {
    QPlainTextEdit& editor = window_.programEditor();
    QTextCursor cursor(editor.document());
    if (next_ == 0) {
        cursor.select(QTextCursor::Document);
        cursor.beginEditBlock();
    } else {
        cursor.movePosition(QTextCursor::End);
        cursor.joinPreviousEditBlock();
    }
    cursor.insertText(kept_.pieces[next_]);
    cursor.endEditBlock();
    kept_.pieces[next_] = QString(); // the editor holds it now
    const bool large = kept_.pieces.size() >= kPiecesWorthProgress;
    if (++next_ < kept_.pieces.size()) {
        if (large) {
            window_.showEditorNote(kProgress.arg(next_ * 100 / kept_.pieces.size()));
        }
        QTimer::singleShot(0, this, &UnsavedRestore::fillNext);
        return;
    }
    if (large) {
        window_.showEditorNote(QString());
    }
    editor.moveCursor(QTextCursor::Start);
    finish();
}

void UnsavedRestore::finish() {
    window_.programEditor().setReadOnly(false);
    window_.unsavedText().release();
    emit finished();
    deleteLater();
}

} // namespace kuzbrik
