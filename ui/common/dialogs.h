// Message boxes, confirmations and file dialogs, all through one door so that tests can answer them.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

class QWidget;

namespace kuzbrik::dialogs {

void message(QWidget* parent, const QString& text);
// A yes/no question; true for "Да".
bool confirm(QWidget* parent, const QString& title, const QString& text);
// The same question with other captions on its two buttons; true for the first.
bool offer(QWidget* parent, const QString& title, const QString& text, const QString& acceptCaption,
           const QString& rejectCaption);
// The chosen file, or an empty text when the user cancelled.
QString openFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter);
QString saveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter);
// A folder that exists or that the user names to be made, or an empty text when the user cancelled. In
// tests it takes its answer from the same queue as the file dialogs.
QString folderName(QWidget* parent, const QString& title, const QString& folder);
// A line of text the user types, starting from `initial`; nothing when the user cancelled.
std::optional<QString> typedText(QWidget* parent, const QString& title, const QString& label,
                                 const QString& initial);

// Test hooks: while answers are queued, the dialogs show nothing and return them in order; every
// message text and the folder every file dialog would have started in are recorded.
struct TestHooks {
    bool active = false;
    std::deque<bool> confirmations;
    std::deque<QString> fileNames;
    std::deque<QString> texts; // typedText's answers; a null text, or none queued, is a cancel
    QStringList messages;
    QStringList fileFolders;
};
TestHooks& testHooks();

} // namespace kuzbrik::dialogs
