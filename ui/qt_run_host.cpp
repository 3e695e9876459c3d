#include "ui/qt_run_host.h"

#include "ui/Unit1.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QThread>

namespace kuzbrik {

void QtRunHost::selectLine(int index) {
    if (index >= 0 && index < window_.ListBox1->count()) {
        window_.ListBox1->setCurrentRow(index);
    }
}

void QtRunHost::clearLoopTrace() {
    window_.ListBox2->clear();
}

void QtRunHost::appendLoopTrace(const std::string& entry) {
    window_.ListBox2->addItem(QString::fromStdString(entry));
}

int QtRunHost::loopTraceCount() const {
    return window_.ListBox2->count();
}

void QtRunHost::selectLoopTrace(int index) {
    window_.ListBox2->setCurrentRow(index);
    if (index >= 0) {
        window_.ListBox2->scrollToItem(window_.ListBox2->item(index));
    }
}

std::string QtRunHost::statusText() const {
    return window_.Label1->text().toStdString();
}

void QtRunHost::setStatus(const std::string& text, StatusColour colour) {
    const QColor qtColour = colour == StatusColour::Red    ? QColor(255, 0, 0)
                            : colour == StatusColour::Teal ? QColor(0, 128, 128)
                                                           : QColor(0, 0, 0);
    window_.setStatus(QString::fromStdString(text), qtColour);
}

void QtRunHost::redraw(char facing) {
    window_.showpole(facing);
}

void QtRunHost::processPendingMessages() {
    QCoreApplication::processEvents();
}

// Sleeps until an event arrives, handles it, and returns: the executor then looks at debugStep again.
void QtRunHost::waitForStep() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtRunHost::stepPause() {
    QThread::msleep(kStepPauseMilliseconds);
}

void QtRunHost::messageBox(const std::string& text) {
    dialogs::message(&window_, QString::fromStdString(text));
}

} // namespace kuzbrik
