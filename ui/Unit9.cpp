#include "ui/Unit9.h"

#include "ui/Unit1.h"
#include "ui/windows.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kuzbrik {

TForm9::TForm9(Windows& windows) : DialogWindow(QStringLiteral("Подсказка")), windows_(windows) {
    setObjectName(QStringLiteral("Form9"));
    auto* layout = new QVBoxLayout(this);
    auto* button = new QPushButton(QStringLiteral("Закрыть"), this);
    button->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &TForm9::closeRequested);
    resize(240, 80);
}

void TForm9::open() {
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(false);
    }
    showCentred();
}

void TForm9::closeRequested() {
    hide();
    if (windows_.form1 != nullptr) {
        windows_.form1->setMainEnabled(true);
    }
}

} // namespace kuzbrik
