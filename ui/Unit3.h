// The settings dialog: how fast the executor moves; the speed is kept in the options file.
#pragma once

#include "ui/dialog_window.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kuzbrik {

struct Windows;

class TForm3 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm3(Windows& windows);

    void FormActivate();
    void BitBtn1Click(); // "Да"
    void BitBtn2Click(); // "Отмена"

    std::array<QRadioButton*, 5> moveButtons{};
    std::array<QRadioButton*, 5> execButtons{};
    QGroupBox* GroupBox2 = nullptr; // the hidden execution speed group
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

protected:
    void closeRequested() override { BitBtn2Click(); }
    void showEvent(QShowEvent* event) override;

private:
    void leave();

    Windows& windows_;
    QButtonGroup* moveGroup_ = nullptr;
    QButtonGroup* execGroup_ = nullptr;
};

} // namespace kuzbrik
