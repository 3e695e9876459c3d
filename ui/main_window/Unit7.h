// The exit question: "Да" ends the program, "Нет" goes back to the main window.
#pragma once

#include "ui/common/dialog_window.h"

class QLabel;
class QPushButton;

namespace kuzbrik {

struct Windows;

class TForm7 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm7(Windows& windows);

protected:
    void closeRequested() override { BitBtn2Click(); }

private:
    void BitBtn1Click(); // "Да"
    void BitBtn2Click(); // "Нет"

    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    Windows& windows_;
};

} // namespace kuzbrik
