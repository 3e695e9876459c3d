// The about window: who made the environment and what it is for, on two pages.
#pragma once

#include "ui/common/dialog_window.h"

class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace kuzbrik {

struct Windows;

class TForm12 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm12(Windows& windows);

protected:
    void resizeEvent(QResizeEvent* event) override; // the notebook fills the window

private:
    QTabWidget* PageControl1 = nullptr;
    QLabel* Image1 = nullptr;        // a drawing of the executor where a portrait would be
    QPlainTextEdit* Memo1 = nullptr; // "Об авторах"
    QPlainTextEdit* Memo2 = nullptr; // "О программе"
};

} // namespace kuzbrik
