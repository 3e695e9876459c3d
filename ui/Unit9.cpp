/*
 * A fixed-size hint window whose whole area is one default close button, labelled in navy 16-point
 * Arial. open disables the main window, moves the hint to kPlace, then shows, raises and activates
 * it. The button leaves the hint through the main window's closeHint rather than hiding itself.
 */
#include "ui/Unit9.h"

#include "ui/controls.h"
#include "ui/main_window.h"
#include "ui/windows.h"

#include <QFont>
#include <QPushButton>

namespace kuzbrik {
namespace {

constexpr int kWidth = 151;
constexpr int kHeight = 34;
const QPoint kPlace(733, 124); // beside the hint button of the main window

} // namespace

TForm9::TForm9(Windows& windows) : DialogWindow(QStringLiteral("Подсказка")), windows_(windows) {
    setObjectName(QStringLiteral("Form9"));
    setFixedSize(kWidth, kHeight);
    BitBtn1 = new QPushButton(QStringLiteral("Закрыть"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // The button covers the window's full fixed size, so any click on the hint lands on it.
    BitBtn1->setGeometry(0, 0, kWidth, kHeight);
    BitBtn1->setFont(arial(16));
    QPalette palette = BitBtn1->palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    BitBtn1->setPalette(palette);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm9::BitBtn1Click);
}

void TForm9::open() {
    windows_.mainWindow().setMainEnabled(false);
    // The move comes before show, so the window first appears at its place beside the hint button.
    move(kPlace);
    show();
    raise();
    activateWindow();
}

void TForm9::BitBtn1Click() {
    windows_.mainWindow().closeHint();
}

} // namespace kuzbrik
