/*
 * A dialog with one close button. open disables the main window before showing the dialog centred,
 * and closeRequested hides it and enables the main window again. Both skip the main window while
 * windows_.form1 is null.
 */
#include "ui/Unit5.h"

#include "ui/Unit1.h"
#include "ui/windows.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kuzbrik {

TForm5::TForm5(Windows& windows) : DialogWindow(QStringLiteral("Помощь")), windows_(windows) {
    setObjectName(QStringLiteral("Form5"));
    auto* layout = new QVBoxLayout(this);
    auto* button = new QPushButton(QStringLiteral("Закрыть"), this);
    button->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(button);
    // The button is routed through the closeRequested override, so pressing it and closing the
    // window end the same way.
    connect(button, &QPushButton::clicked, this, &TForm5::closeRequested);
    resize(240, 80);
}

void TForm5::open() {
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(false);
    }
    showCentred();
}

void TForm5::closeRequested() {
    hide();
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(true);
    }
}

} // namespace kuzbrik
