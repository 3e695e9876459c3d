#include "ui/settings/Unit3.h"
#include "ui/settings/settings_names.h"

#include "field_render/colour_marks.h"
#include "files/options_file.h"
#include "ui/common/dialogs.h"
#include "ui/common/high_contrast.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/windows.h"
#include "ui/settings/scale.h"
#include "ui/settings/user_settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace kuzbrik {
namespace {

constexpr int kNormal = 2;
constexpr int kViewLeft = 262; // the view settings stand right of the designed 260 x 220 window
constexpr int kViewHeight = 300;
constexpr int kViewWidth = 470; // two columns: the board's look, and what is shown of a run
constexpr int kLegendIcon = 18;
constexpr int kFirstColumnWidth = 210;
constexpr int kSecondColumn = 236; // the second column's place and width inside the view group
constexpr int kColumnWidth = 230;
// The same in the high-contrast view, whose text is larger.
constexpr int kLargeViewLeft = 300;
constexpr int kLargeSecondColumn = 262;
constexpr int kLargeColumnWidth = 300;

// The legend of the colour marks, two to a line: what each shape on a cube means.
const std::array<std::pair<int, const char*>, 4> kMarkNames{{
    {1, "зелёный"},
    {2, "синий"},
    {3, "красный"},
    {4, "жёлтый"},
}};

// "Масштаб": what the list shows and what the settings file keeps.
const std::array<std::pair<const char*, const char*>, 5> kScales{{
    {"Авто", "auto"},
    {"100 %", "100"},
    {"125 %", "125"},
    {"150 %", "150"},
    {"200 %", "200"},
}};

// A group of five speed buttons under its label, "Нормально" pressed.
QButtonGroup* makeSpeedGroup(QWidget* parent, std::array<QRadioButton*, 5>& buttons, const char* namePrefix,
                             int top) {
    auto* group = new QButtonGroup(parent);
    for (int i = 0; i < 5; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(kSpeedCaptions[static_cast<size_t>(i)]), parent);
        button->setObjectName(QString::fromLatin1(namePrefix) + QString::number(i + 1));
        button->setGeometry(24, top + i * 24, 200, 22);
        group->addButton(button, i);
        buttons[static_cast<size_t>(i)] = button;
    }
    buttons[kNormal]->setChecked(true);
    return group;
}

void pressMatching(const std::array<QRadioButton*, 5>& buttons, const std::array<int, 5>& values, int value) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value) {
            buttons[i]->setChecked(true);
        }
    }
}

} // namespace

TForm3::TForm3(Windows& windows) : DialogWindow(QStringLiteral("Настройки")), windows_(windows) {
    setObjectName(QStringLiteral("Form3"));
    setFixedSize(kViewLeft + kViewWidth + 12, kViewHeight + 20);
    auto* label = new QLabel(QStringLiteral("Скорость движения Кузябрика"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->move(16, 10);
    moveGroup_ = makeSpeedGroup(this, moveButtons, "RadioButton", 34);

    // The execution speed is only kept and written back; its group is never shown.
    GroupBox2 = new QGroupBox(QStringLiteral("Скорость исполнения программы"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(0, 0, 240, 150);
    execGroup_ = makeSpeedGroup(GroupBox2, execButtons, "RadioButton1", 20);
    GroupBox2->hide();

    BitBtn1 = new QPushButton(QStringLiteral("Да"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(24, 170, 90, 30);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Отмена"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(140, 170, 90, 30);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
    createViewGroup();
    nameSettingsControls(*this);
}

void TForm3::createViewGroup() {
    viewGroup = new QGroupBox(QStringLiteral("Вид"), this);
    viewGroup->setObjectName(QStringLiteral("viewGroup"));
    viewGroup->setGeometry(kViewLeft, 10, kViewWidth, kViewHeight);
    highlightingBox = new QCheckBox(QStringLiteral("Подсветка слов"), viewGroup);
    highlightingBox->setObjectName(QStringLiteral("highlightingBox"));
    highlightingBox->setGeometry(12, 26, kFirstColumnWidth, 24);
    colourMarksBox = new QCheckBox(QStringLiteral("Метки цвета на кубиках"), viewGroup);
    colourMarksBox->setObjectName(QStringLiteral("colourMarksBox"));
    colourMarksBox->setGeometry(12, 56, kFirstColumnWidth, 24);
    createMarkLegend(84);
    auto* scaleLabel = new QLabel(QStringLiteral("Масштаб:"), viewGroup);
    scaleLabel->setGeometry(12, 146, 80, 24);
    scaleBox = new QComboBox(viewGroup);
    scaleBox->setObjectName(QStringLiteral("scaleBox"));
    scaleBox->setAccessibleName(QStringLiteral("Масштаб"));
    scaleLabel->setBuddy(scaleBox);
    scaleBox->setGeometry(92, 146, 120, 26);
    for (const auto& [caption, value] : kScales) {
        scaleBox->addItem(QString::fromUtf8(caption), QString::fromLatin1(value));
    }
    auto* restartNote = new QLabel(QStringLiteral("Масштаб меняется при\nследующем запуске."), viewGroup);
    restartNote->setGeometry(12, 178, 210, 40);
    scaleFitNote = new QLabel(viewGroup);
    scaleFitNote->setObjectName(QStringLiteral("scaleFitNote"));
    scaleFitNote->setWordWrap(true);
    scaleFitNote->setGeometry(12, 222, 210, 64);
    createRunViewBoxes();
    createHighContrastBox();
}

// Below the run's boxes: larger text, strong colours, a bolder grid and an outlined executor.
void TForm3::createHighContrastBox() {
    highContrastBox = new QCheckBox(QStringLiteral("Высокий контраст"), viewGroup);
    highContrastBox->setObjectName(QStringLiteral("highContrastBox"));
    highContrastBox->setAccessibleDescription(
        QStringLiteral("Крупный текст, тёмные цвета на белом, жирная сетка поля и Кузябрик с обводкой"));
    highContrastBox->setGeometry(kSecondColumn, 26 + int(kRunViewBoxes) * 30, kColumnWidth, 24);
}

// The second column: what the window shows of a run beyond the board and the lists themselves.
void TForm3::createRunViewBoxes() {
    struct RunViewBox {
        QCheckBox** box;
        const char* caption;
        const char* name;
    };
    const std::array<RunViewBox, kRunViewBoxes> boxes{{
        {&goalOnBoardBox, "Цель на поле", "goalOnBoardBox"},
        {&runTrailBox, "След Кузябрика", "runTrailBox"},
        {&runTimelineBox, "Шкала шагов под полем", "runTimelineBox"},
        {&repeatPassesBox, "Счёт проходов «повторить»", "repeatPassesBox"},
        {&celebrationBox, "Праздник, когда задача решена", "celebrationBox"},
        {&checkWhileTypingBox, "Ошибки при наборе", "checkWhileTypingBox"},
        {&offerWalkProgramBox, "Запись движений в программу", "offerWalkProgramBox"},
    }};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(boxes[i].caption), viewGroup);
        box->setObjectName(QString::fromLatin1(boxes[i].name));
        box->setGeometry(kSecondColumn, 26 + int(i) * 30, kColumnWidth, 24);
        *boxes[i].box = box;
    }
}

// Each shape beside its colour's name, on a square of that colour as on a cube.
void TForm3::createMarkLegend(int top) {
    for (std::size_t i = 0; i < kMarkNames.size(); ++i) {
        const auto& [digit, name] = kMarkNames[i];
        const int left = 30 + int(i % 2) * 96;
        const int y = top + int(i / 2) * 26;
        auto* icon = new QLabel(viewGroup);
        icon->setObjectName(QStringLiteral("markLegend%1").arg(digit));
        icon->setAccessibleName(QStringLiteral("Метка цвета: %1").arg(QString::fromUtf8(name)));
        icon->setPixmap(QPixmap::fromImage(colourMarkSample(digit, kLegendIcon)));
        icon->setGeometry(left, y + 2, kLegendIcon, kLegendIcon);
        auto* caption = new QLabel(QString::fromUtf8(name), viewGroup);
        caption->setGeometry(left + kLegendIcon + 6, y, 70, 22);
    }
}

// The view settings take effect at once, except the scale, which needs a new start.
void TForm3::saveViewSettings() {
    MainWindow& main = windows_.mainWindow();
    UserSettings settings = loadUserSettings();
    settings.highlighting = highlightingBox->isChecked();
    settings.colourMarks = colourMarksBox->isChecked();
    settings.scale = scaleBox->currentData().toString();
    settings.goalOnBoard = goalOnBoardBox->isChecked();
    settings.runTrail = runTrailBox->isChecked();
    settings.runTimeline = runTimelineBox->isChecked();
    settings.repeatPasses = repeatPassesBox->isChecked();
    settings.celebration = celebrationBox->isChecked();
    settings.checkWhileTyping = checkWhileTypingBox->isChecked();
    settings.offerWalkProgram = offerWalkProgramBox->isChecked();
    settings.highContrast = highContrastBox->isChecked();
    main.applyViewSettings(settings);
    if (!saveUserSettings(settings)) {
        dialogs::message(main.asWidget(),
                         QStringLiteral("Не удалось сохранить настройки в файл %1").arg(userSettingsPath()));
    }
}

void TForm3::showEvent(QShowEvent* event) {
    FormActivate();
    DialogWindow::showEvent(event);
    placeForTextSize();
}

// The high-contrast view's larger text needs more room: the view group stands further right and its
// columns are wider, so no caption is cut off; otherwise everything is where it was designed.
void TForm3::placeForTextSize() {
    const bool large = inHighContrast(this);
    const int left = large ? kLargeViewLeft : kViewLeft;
    const int column = large ? kLargeSecondColumn : kSecondColumn;
    const int columnWidth = large ? kLargeColumnWidth : kColumnWidth;
    const int width = large ? column + columnWidth + 10 : kViewWidth;
    viewGroup->setGeometry(left, 10, width, kViewHeight);
    for (QCheckBox* box : {highlightingBox, colourMarksBox}) {
        box->resize(large ? column - 22 : kFirstColumnWidth, box->height());
    }
    const std::array<QCheckBox*, kRunViewBoxes + 1> boxes{
        goalOnBoardBox, runTrailBox,         runTimelineBox,      repeatPassesBox,
        celebrationBox, checkWhileTypingBox, offerWalkProgramBox, highContrastBox};
    for (QCheckBox* box : boxes) {
        box->setGeometry(column, box->y(), columnWidth, box->height());
    }
    setFixedSize(left + width + 12, kViewHeight + 20);
}

// A speed that matches no button leaves the group as it was last left.
void TForm3::FormActivate() {
    const RunState& state = windows_.session().runState;
    pressMatching(moveButtons, kMoveSpeeds, state.moveSpeed);
    pressMatching(execButtons, kExecSpeeds, state.execSpeed);
    const UserSettings settings = loadUserSettings();
    highlightingBox->setChecked(settings.highlighting);
    colourMarksBox->setChecked(settings.colourMarks);
    goalOnBoardBox->setChecked(settings.goalOnBoard);
    runTrailBox->setChecked(settings.runTrail);
    runTimelineBox->setChecked(settings.runTimeline);
    repeatPassesBox->setChecked(settings.repeatPasses);
    celebrationBox->setChecked(settings.celebration);
    checkWhileTypingBox->setChecked(settings.checkWhileTyping);
    offerWalkProgramBox->setChecked(settings.offerWalkProgram);
    highContrastBox->setChecked(settings.highContrast);
    const int scale = scaleBox->findData(settings.scale);
    scaleBox->setCurrentIndex(scale >= 0 ? scale : 0);
    scaleFitNote->setText(kuzbrik::scaleFitNote(startedScale()));
}

void TForm3::leave() {
    hide();
    windows_.mainWindow().setMainEnabled(true);
}

// The new speeds take effect at once, also when the options file cannot be written.
void TForm3::BitBtn1Click() {
    leave();
    RunState& state = windows_.session().runState;
    state.moveSpeed = kMoveSpeeds[static_cast<size_t>(moveGroup_->checkedId())];
    state.execSpeed = kExecSpeeds[static_cast<size_t>(execGroup_->checkedId())];
    saveViewSettings();
    const Status written = writeOptionsFile(optionsFilePath(windows_.session().dataDir),
                                            SpeedOptions{state.moveSpeed, state.execSpeed});
    if (!written.ok()) {
        dialogs::message(windows_.mainWindow().asWidget(), QString::fromStdString(written.error()));
    }
}

void TForm3::BitBtn2Click() {
    leave();
}

} // namespace kuzbrik
