/*
 * A window titled "О программе" with one close button. open disables the main window, when
 * windows_ holds one, and shows this window centred. closeRequested, called by the button, hides
 * it and re-enables the main window, so the main window stays locked until then.
 */
#include "ui/Unit12.h"

#include "ui/Unit1.h"
#include "ui/windows.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kuzbrik {

TForm12::TForm12(Windows& windows) : DialogWindow(QStringLiteral("О программе")), windows_(windows) {
    setObjectName(QStringLiteral("Form12"));
    auto* layout = new QVBoxLayout(this);
    auto* button = new QPushButton(QStringLiteral("Закрыть"), this);
    button->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &TForm12::closeRequested);
    resize(240, 80);
}

void TForm12::open() {
    // A null form1 is allowed: only this window is shown, and closing it enables nothing.
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(false);
    }
    showCentred();
}

void TForm12::closeRequested() {
    hide();
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(true);
    }
}

} // namespace kuzbrik
