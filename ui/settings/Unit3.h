// The settings dialog: how fast the executor moves; the speed is kept in the options file.
#pragma once

#include "ui/common/dialog_window.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kuzbrik {

struct Windows;

class TForm3 : public DialogWindow {
    Q_OBJECT
public:
    explicit TForm3(Windows& windows);

protected:
    void closeRequested() override { BitBtn2Click(); }
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void BitBtn1Click(); // "Да"
    void BitBtn2Click(); // "Отмена"

    std::array<QRadioButton*, 5> moveButtons{};
    std::array<QRadioButton*, 5> execButtons{};
    QGroupBox* GroupBox2 = nullptr; // the hidden execution speed group
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    // The environment's own settings, beside the speeds; kept in the user's config folder.
    QGroupBox* viewGroup = nullptr;
    QCheckBox* highlightingBox = nullptr; // "Подсветка слов"
    QCheckBox* colourMarksBox = nullptr;  // "Метки цвета на кубиках"
    QComboBox* scaleBox = nullptr;        // "Масштаб"
    // Says when the factor asked for does not fit on the screen and which one is used instead.
    QLabel* scaleFitNote = nullptr;
    // What is shown of a run: each addition to the board and the lists can be switched off.
    static constexpr std::size_t kRunViewBoxes = 7;
    QCheckBox* goalOnBoardBox = nullptr;
    QCheckBox* runTrailBox = nullptr;
    QCheckBox* runTimelineBox = nullptr;
    QCheckBox* repeatPassesBox = nullptr;
    QCheckBox* celebrationBox = nullptr;
    QCheckBox* checkWhileTypingBox = nullptr;
    QCheckBox* offerWalkProgramBox = nullptr;
    QCheckBox* highContrastBox = nullptr; // "Высокий контраст"

    void leave();
    void createViewGroup();
    void createMarkLegend(int top);
    void createRunViewBoxes();
    void createHighContrastBox();
    void placeForTextSize();
    void saveViewSettings();

    Windows& windows_;
    QButtonGroup* moveGroup_ = nullptr;
    QButtonGroup* execGroup_ = nullptr;
};

} // namespace kuzbrik
