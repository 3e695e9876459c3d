/*
 * Builds the fixed-size exit question, with "Да" as the default button. "Да" hides it, hides the
 * splash if one was made, and leaves the event loop. "Нет", and closing the question itself, hide
 * it and enable the main window again, which FormCloseQuery disabled before showing it.
 */
#include "ui/main_window/Unit7.h"

#include "ui/main_window/Unit4.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/windows.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace kuzbrik {

TForm7::TForm7(Windows& windows) : DialogWindow(QStringLiteral("Кузябрик 4.0")), windows_(windows) {
    setObjectName(QStringLiteral("Form7"));
    setFixedSize(260, 90);
    Label1 = new QLabel(QStringLiteral("Вы действительно хотите выйти?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 10, 260, 24);
    Label1->setAlignment(Qt::AlignCenter);
    BitBtn1 = new QPushButton(QStringLiteral("Да"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(30, 48, 90, 30);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Нет"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(140, 48, 90, 30);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm7::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm7::BitBtn2Click);
}

// Closing the splash, the application's main window, ends the program.
void TForm7::BitBtn1Click() {
    hide();
    if (windows_.form4 != nullptr) {
        windows_.splash().hide();
    }
    // endProgram leaves the event loop at once, so no close request reaches the main window, which
    // would only answer with this question again.
    TForm4::endProgram();
}

// The stopped run is not resumed.
void TForm7::BitBtn2Click() {
    hide();
    windows_.mainWindow().setMainEnabled(true);
}

} // namespace kuzbrik
