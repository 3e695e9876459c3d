/*
 * A dialog with one close button. Opening disables the main window and shows the dialog centred;
 * closeRequested hides it and re-enables the main window. Neither step touches the main window
 * while windows_.form1 is null.
 */
#include "ui/Unit8.h"

#include "ui/Unit1.h"
#include "ui/windows.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kuzbrik {

TForm8::TForm8(Windows& windows) : DialogWindow(QStringLiteral("Кузябрик 4.0")), windows_(windows) {
    setObjectName(QStringLiteral("Form8"));
    auto* layout = new QVBoxLayout(this);
    auto* button = new QPushButton(QStringLiteral("Закрыть"), this);
    button->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(button);
    // The button calls the closeRequested override, so it leaves the dialog exactly as the close
    // box does.
    connect(button, &QPushButton::clicked, this, &TForm8::closeRequested);
    resize(240, 80);
}

void TForm8::open() {
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(false);
    }
    showCentred();
}

void TForm8::closeRequested() {
    hide();
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(true);
    }
}

} // namespace kuzbrik
