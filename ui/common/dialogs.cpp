/*
 * Wraps message boxes, file and folder pickers and text input behind one switch. While the test
 * hooks are active, no dialog is shown: texts are recorded, and answers are taken in order from
 * the hook queues. An empty queue gives the same answer as a cancelled dialog.
 */
#include "ui/common/dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kuzbrik::dialogs {
namespace {

// The caption of the plain information box only; confirm and offer take their own title.
const QString kTitle = QStringLiteral("Кузябрик 4.0");

// A file dialog that leaves the working folder alone: Qt's dialogs never change it, and the folder
// is passed as a path, not made current.
QString chooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title, const QString& folder,
                   const QString& filter) {
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(mode);
    // Opening needs an existing file; saving accepts any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Saving replaces a file of the chosen name without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode == QFileDialog::AcceptSave);
    // A cancelled dialog, or one with no selection, gives an empty string; otherwise only the
    // first selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

// Each call records the folder it was offered, so tests can check it. The next queued name is
// consumed, and an empty queue gives an empty string, as a cancel would.
QString nextFileName(const QString& folder) {
    TestHooks& hooks = testHooks();
    hooks.fileFolders.push_back(folder);
    if (hooks.fileNames.empty()) {
        return {};
    }
    QString name = hooks.fileNames.front();
    hooks.fileNames.pop_front();
    return name;
}

} // namespace

// One instance per process, filled by the tests before the code under test asks for answers.
TestHooks& testHooks() {
    static TestHooks hooks;
    return hooks;
}

void message(QWidget* parent, const QString& text) {
    if (testHooks().active) {
        testHooks().messages.push_back(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, kTitle, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // names and texts from files are shown as written
    box.exec();
}

bool confirm(QWidget* parent, const QString& title, const QString& text) {
    return offer(parent, title, text, QStringLiteral("Да"), QStringLiteral("Нет"));
}

bool offer(QWidget* parent, const QString& title, const QString& text, const QString& acceptCaption,
           const QString& rejectCaption) {
    TestHooks& hooks = testHooks();
    if (hooks.active) {
        hooks.messages.push_back(text);
        // Each call consumes one answer, and an empty queue counts as No. For example, with queued
        // answers true then false, the calls answer yes, no, then no.
        const bool answer = !hooks.confirmations.empty() && hooks.confirmations.front();
        if (!hooks.confirmations.empty()) {
            hooks.confirmations.pop_front();
        }
        return answer;
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    // The standard Yes and No buttons are only relabelled, so the result is still compared against
    // Yes.
    box.button(QMessageBox::Yes)->setText(acceptCaption);
    box.button(QMessageBox::No)->setText(rejectCaption);
    return box.exec() == QMessageBox::Yes;
}

QString openFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
    if (testHooks().active) {
        return nextFileName(folder);
    }
    return chooseFile(parent, QFileDialog::AcceptOpen, title, folder, filter);
}

QString saveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
    if (testHooks().active) {
        return nextFileName(folder);
    }
    return chooseFile(parent, QFileDialog::AcceptSave, title, folder, filter);
}

// Folder choices draw from the same queue of names as file choices.
QString folderName(QWidget* parent, const QString& title, const QString& folder) {
    if (testHooks().active) {
        return nextFileName(folder);
    }
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

std::optional<QString> typedText(QWidget* parent, const QString& title, const QString& label,
                                 const QString& initial) {
    TestHooks& hooks = testHooks();
    if (hooks.active) {
        // The label is recorded, not the title.
        hooks.messages.push_back(label);
        if (hooks.texts.empty()) {
            return std::nullopt;
        }
        const QString answer = hooks.texts.front();
        hooks.texts.pop_front();
        // A null QString in the queue stands for a cancel; an empty but non-null one is an empty
        // answer that was typed.
        if (answer.isNull()) {
            return std::nullopt;
        }
        return answer;
    }
    bool accepted = false;
    // A cancel gives nullopt; an accepted dialog returns its text even when that text is empty.
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &accepted);
    return accepted ? std::optional<QString>(text) : std::nullopt;
}

} // namespace kuzbrik::dialogs
