/*
 * Asks whether to empty the program editor. open disables the main window before showing the
 * question, and each answer goes through leave, which enables it again. "Да" first clears the
 * editor through clearEditor, a single undoable edit, so Ctrl+Z can still bring the program back.
 * "Нет" and closing the question leave the text as it is.
 */
#include "ui/main_window/Unit8.h"

#include "ui/common/controls.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/windows.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kuzbrik {
TForm8::TForm8(Windows& windows) : DialogWindow(QStringLiteral("Кузябрик 4.0")), windows_(windows) {
    setObjectName(QStringLiteral("Form8"));
    setFixedSize(238, 75);
    Label1 = new QLabel(QStringLiteral("Очистить окно программы?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial(15));
    setTextColour(Label1, kNavy);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(0, 10, 238, 20);
    BitBtn1 = new QPushButton(QStringLiteral("Да"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(24, 40, 75, 25);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Нет"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(139, 40, 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm8::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm8::BitBtn2Click);
}

void TForm8::open() {
    windows_.mainWindow().setMainEnabled(false);
    showCentred();
    // Focus goes to "Да", so the keyboard answers yes straight away.
    BitBtn1->setFocus();
}

// A run in progress goes on: it executes its own copy of the program.
void TForm8::BitBtn1Click() {
    windows_.mainWindow().clearEditor();
    leave();
}

void TForm8::BitBtn2Click() {
    leave();
}

void TForm8::leave() {
    windows_.mainWindow().setMainEnabled(true);
    hide();
}

} // namespace kuzbrik
