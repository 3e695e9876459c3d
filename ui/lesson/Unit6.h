// Manual control: the executor steered with the arrow keys on a fresh variant of the task.
#pragma once

#include "ui/common/dialog_window.h"

class QLabel;

namespace kuzbrik {

struct Windows;

class TForm6 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm6(Windows& windows);

    // "Управление": a fresh random variant of the task, the main window disabled, this window shown.
    void open();

protected:
    // The close box ends the mode: the task goes back on the field as loaded.
    void closeRequested() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // An arrow key moves the executor one cell at once, pushing as a program's move does; a blocked
    // way only turns the picture. Other keys do nothing.
    void FormKeyDown(int key);
    void manualStep(char direction);

    QLabel* Label1 = nullptr;
    Windows& windows_;
};

} // namespace kuzbrik
