// The main window's buttons: which handler each one calls, and the doors to the other windows.
#include "ui/editor/program_view.h"
#include "ui/help/Unit5.h"
#include "ui/lesson/Unit10.h"
#include "ui/lesson/Unit2.h"
#include "ui/lesson/Unit6.h"
#include "ui/lesson/Unit9.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/windows.h"
#include "ui/settings/Unit3.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace kuzbrik {
namespace {

// A key that types a character; Tab and Backtab move the focus and stay usable.
bool isTypedCharacter(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab;
}

} // namespace

void TForm1::connectHandlers() {
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm1::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TForm1::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TForm1::close);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    ListBox1->viewport()->installEventFilter(this);
    ListBox1->installEventFilter(this);
}

// The program view: a press resets the field (not during a run), a release selects the executor's
// line again, and typed keys are ignored.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox1 && event->type() == QEvent::KeyPress &&
        isTypedCharacter(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (watched != ListBox1->viewport()) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        ListBox1MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonRelease && !inMouseRelease_) {
        inMouseRelease_ = true;
        QCoreApplication::sendEvent(watched, event); // the list's own handling first
        inMouseRelease_ = false;
        ListBox1MouseUp();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::BitBtn1Click() {
    session_.runState.runActive = false;
    windows_.taskChooser().open();
}

void TForm1::BitBtn2Click() {
    session_.runState.runActive = false;
    setMainEnabled(false);
    windows_.settings().showCentred();
}

void TForm1::BitBtn3Click() {
    session_.runState.runActive = false;
    windows_.help().open();
}

void TForm1::BitBtn4Click() {
    windows_.manualControl().open();
}

} // namespace kuzbrik
