// The help window: a one-page reference of the statement forms of the language.
#pragma once

#include "ui/common/dialog_window.h"

#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kuzbrik {

struct Windows;

// The reference text, one entry per line of the help.
QStringList helpText();

class TForm5 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm5(Windows& windows);

    // Disables the main window and shows the help.
    void open();
    void BitBtn1Click(); // "Да"

protected:
    void closeRequested() override { BitBtn1Click(); }

private:
    void guideButtonClick();     // "Руководство учителя"
    void referenceButtonClick(); // "Справочник"

    QLabel* Label1 = nullptr;
    QLabel* solvedNote = nullptr; // how a pupil learns that a task is solved
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* guideButton = nullptr;     // opens the teacher's guide beside the help
    QPushButton* referenceButton = nullptr; // opens the language reference with its examples
    QPushButton* keysButton = nullptr;      // opens the list of keys
    Windows& windows_;
};

} // namespace kuzbrik
