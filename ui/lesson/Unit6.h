// Manual control: the executor steered with the arrow keys on a fresh variant of the task.
#pragma once

#include "ui/common/dialog_window.h"

#include <string>
#include <vector>

class QLabel;

namespace kuzbrik {

struct Windows;

class TForm6 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm6(Windows& windows);

    // "Управление": a fresh random variant of the task, the main window disabled, this window shown.
    void open();
    // The steps the executor made since the mode opened, as directions 'u', 'd', 'l' and 'r'.
    const std::string& walk() const { return walk_; }

protected:
    // The close box ends the mode: the task goes back on the field as loaded.
    void closeRequested() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // An arrow key moves the executor one cell at once, pushing as a program's move does; a blocked
    // way only turns the picture. Other keys do nothing.
    void FormKeyDown(int key);
    void manualStep(char direction);
    // At the mode's end: the walk as program lines, when the settings offer it and the pupil agrees;
    // none otherwise. The walk is forgotten either way.
    std::vector<std::string> walkToWrite();

    QLabel* Label1 = nullptr;
    Windows& windows_;
    std::string walk_; // begun afresh at every opening
};

} // namespace kuzbrik
