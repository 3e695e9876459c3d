/*
 * A window titled "Пароль" with one close button. open disables the main window, if windows_ has
 * one, and shows this window centred. closeRequested hides it and enables the main window again,
 * so open and close always come in pairs.
 */
#include "ui/Unit13.h"

#include "ui/Unit1.h"
#include "ui/windows.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kuzbrik {

TForm13::TForm13(Windows& windows) : DialogWindow(QStringLiteral("Пароль")), windows_(windows) {
    setObjectName(QStringLiteral("Form13"));
    auto* layout = new QVBoxLayout(this);
    auto* button = new QPushButton(QStringLiteral("Закрыть"), this);
    button->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &TForm13::closeRequested);
    resize(240, 80);
}

void TForm13::open() {
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(false);
    }
    showCentred();
}

void TForm13::closeRequested() {
    hide();
    // Runs after hide, so the main window is usable again only once this window is gone.
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(true);
    }
}

} // namespace kuzbrik
