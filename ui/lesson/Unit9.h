// The hint demonstration's window: one button "Закрыть" that ends the demonstration at any moment.
#pragma once

#include "ui/common/dialog_window.h"

class QPushButton;

namespace kuzbrik {

struct Windows;

// The width of the hint window: enough for its whole title beside a title bar's buttons.
int hintWindowWidth(const QString& title);

class TForm9 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm9(Windows& windows);

    // Disables the main window and shows this one in its place beside the hint button.
    void open();
    void BitBtn1Click(); // "Закрыть"

protected:
    void closeRequested() override { BitBtn1Click(); }

private:
    QPushButton* BitBtn1 = nullptr;
    Windows& windows_;
};

} // namespace kuzbrik
