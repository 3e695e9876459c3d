#include "ui/lesson/Unit9.h"

#include "ui/common/controls.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/windows.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>

namespace kuzbrik {
namespace {

constexpr int kLeastWidth = 151;
constexpr int kHeight = 34;
const QPoint kPlace(733, 124); // beside the hint button of the main window
// What a window manager puts beside the title: the window's icon, its buttons and the margins.
constexpr int kTitleBarButtons = 120;

} // namespace

// The window is as wide as its title needs: at 151 pixels window managers cut "Подсказка" to "П...ка".
// The title is measured in a large bold face, as title bars use.
int hintWindowWidth(const QString& title) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(std::max<qreal>(titleFont.pointSizeF(), 12));
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title);
    return std::max(kLeastWidth, titleWidth + kTitleBarButtons);
}

TForm9::TForm9(Windows& windows) : DialogWindow(QStringLiteral("Подсказка")), windows_(windows) {
    setObjectName(QStringLiteral("Form9"));
    const int width = hintWindowWidth(windowTitle());
    setFixedSize(width, kHeight);
    BitBtn1 = new QPushButton(QStringLiteral("Закрыть"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(0, 0, width, kHeight);
    BitBtn1->setFont(arial(16));
    QPalette palette = BitBtn1->palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    BitBtn1->setPalette(palette);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm9::BitBtn1Click);
}

void TForm9::open() {
    windows_.mainWindow().setMainEnabled(false);
    move(kPlace);
    show();
    raise();
    activateWindow();
}

void TForm9::BitBtn1Click() {
    windows_.mainWindow().closeHint();
}

} // namespace kuzbrik
