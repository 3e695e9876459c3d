/*
 * A dialog with one close button. open disables the main window and shows the dialog centred;
 * closeRequested hides it and re-enables the main window. The main window is left alone whenever
 * windows_.form1 is null.
 */
#include "ui/Unit6.h"

#include "ui/Unit1.h"
#include "ui/windows.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kuzbrik {

TForm6::TForm6(Windows& windows) : DialogWindow(QStringLiteral("Управление")), windows_(windows) {
    setObjectName(QStringLiteral("Form6"));
    auto* layout = new QVBoxLayout(this);
    auto* button = new QPushButton(QStringLiteral("Закрыть"), this);
    button->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(button);
    // The button reuses the closeRequested override, so both ways of leaving also re-enable the
    // main window.
    connect(button, &QPushButton::clicked, this, &TForm6::closeRequested);
    resize(240, 80);
}

void TForm6::open() {
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(false);
    }
    showCentred();
}

void TForm6::closeRequested() {
    hide();
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(true);
    }
}

} // namespace kuzbrik
