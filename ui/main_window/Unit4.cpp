#include "ui/main_window/Unit4.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

// The pictures compiled into the ui library; a static library must register them itself.
static void registerUiResources() {
    Q_INIT_RESOURCE(resources);
}

namespace kuzbrik {

TForm4::TForm4(std::function<void()> onContinue)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      onContinue_(std::move(onContinue)) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Исполнитель Кузябрик версия 4.0"));
    setFixedSize(585, 584);
    registerUiResources();
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 585, 584);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setAccessibleName(QStringLiteral("Исполнитель Кузябрик, версия 4.0. Нажмите Enter"));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
    }
}

// The picture is read when the splash is first shown and let go once the user goes on: a start
// that never shows the splash does not pay for it, and the main window does not keep it.
void TForm4::showEvent(QShowEvent* event) {
    if (!continued_ && Image1->pixmap().isNull()) {
        const QPixmap picture(QStringLiteral(":/splash.png"));
        Image1->setPixmap(picture.scaled(585, 584, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    QDialog::showEvent(event);
}

void TForm4::goOn() {
    if (continued_) {
        return;
    }
    continued_ = true;
    onContinue_();
    hide();
    Image1->clear();
}

void TForm4::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        goOn();
    }
}

void TForm4::mousePressEvent(QMouseEvent*) {
    goOn();
}

// The splash is the application's main window: closing it ends the program.
void TForm4::closeEvent(QCloseEvent* event) {
    event->accept();
    endProgram();
}

// Leaves the event loop at once. QApplication::quit() would first ask every window to close, and the
// main window answers a close request with the exit question instead of closing.
void TForm4::endProgram() {
    QCoreApplication::exit(0);
}

} // namespace kuzbrik
