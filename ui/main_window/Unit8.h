// The question whether to clear the program editor ("Новый").
#pragma once

#include "ui/common/dialog_window.h"

class QLabel;
class QPushButton;

namespace kuzbrik {

struct Windows;

class TForm8 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm8(Windows& windows);
    // Disables the main window and asks.
    void open();

    void BitBtn2Click(); // "Нет": the editor keeps its text

protected:
    void closeRequested() override { BitBtn2Click(); }

private:
    void BitBtn1Click(); // "Да": the editor is emptied

    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    void leave();

    Windows& windows_;
};

} // namespace kuzbrik
