// The tale window: the story text that belongs to the loaded task.
#pragma once

#include "ui/common/dialog_window.h"

#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace kuzbrik {

struct Windows;

class TForm10 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm10(Windows& windows);

    // Disables the main window and shows the tale's lines exactly as written, under the task's name.
    void showTale(const std::string& taskName, const std::vector<std::string>& lines);
    void BitBtn1Click(); // "OK"

protected:
    void closeRequested() override { BitBtn1Click(); }

private:
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    Windows& windows_;
};

} // namespace kuzbrik
