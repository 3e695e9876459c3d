/*
 * A dialog with one close button. open disables the main window and then shows the dialog centred.
 * closeRequested hides the dialog and enables the main window again. Each step that touches the
 * main window is skipped while windows_.form1 is null.
 */
#include "ui/Unit2.h"

#include "ui/Unit1.h"
#include "ui/windows.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kuzbrik {

TForm2::TForm2(Windows& windows) : DialogWindow(QStringLiteral("Выбор задачи")), windows_(windows) {
    setObjectName(QStringLiteral("Form2"));
    auto* layout = new QVBoxLayout(this);
    auto* button = new QPushButton(QStringLiteral("Закрыть"), this);
    button->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(button);
    // The button runs the closeRequested override, so it leaves the dialog the same way the close
    // box does.
    connect(button, &QPushButton::clicked, this, &TForm2::closeRequested);
    resize(240, 80);
}

void TForm2::open() {
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(false);
    }
    showCentred();
}

void TForm2::closeRequested() {
    hide();
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(true);
    }
}

} // namespace kuzbrik
