/*
 * A window titled "Сказка" holding one close button. open disables the main window, if one is
 * registered in windows_, and shows this window centred. closeRequested, reached from the button,
 * hides it and enables the main window again, so each open should be followed by it.
 */
#include "ui/Unit10.h"

#include "ui/Unit1.h"
#include "ui/windows.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kuzbrik {

TForm10::TForm10(Windows& windows) : DialogWindow(QStringLiteral("Сказка")), windows_(windows) {
    setObjectName(QStringLiteral("Form10"));
    auto* layout = new QVBoxLayout(this);
    auto* button = new QPushButton(QStringLiteral("Закрыть"), this);
    button->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(button);
    // The button goes through the same closeRequested override that the header says the close box
    // uses, so both ways out re-enable the main window.
    connect(button, &QPushButton::clicked, this, &TForm10::closeRequested);
    resize(240, 80);
}

void TForm10::open() {
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(false);
    }
    showCentred();
}

void TForm10::closeRequested() {
    hide();
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(true);
    }
}

} // namespace kuzbrik
