/*
 * Passes the executor's requests to the main window's controls in RunView: row selection in the
 * program view and loop trace, the status line, the field picture and message dialogs.
 * processPendingMessages, waitForStep and stepPause let a run that holds the calling thread still
 * handle window events. They differ in how they wait: the first handles queued events without
 * waiting, the second blocks until an event arrives, and the third sleeps for a fixed time.
 */
#include "ui/qt_run_host.h"

#include "ui/dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QThread>

namespace kuzbrik {

void QtRunHost::selectLine(int index) {
    // An index outside the list is ignored, so the current row stays as it was.
    if (index >= 0 && index < view_.programView->count()) {
        view_.programView->setCurrentRow(index);
    }
}

void QtRunHost::clearLoopTrace() {
    view_.loopTrace->clear();
}

void QtRunHost::appendLoopTrace(const std::string& entry) {
    view_.loopTrace->addItem(QString::fromStdString(entry));
}

int QtRunHost::loopTraceCount() const {
    return view_.loopTrace->count();
}

void QtRunHost::selectLoopTrace(int index) {
    view_.loopTrace->setCurrentRow(index);
    // A negative index still goes to setCurrentRow, but only a real row is scrolled into view.
    if (index >= 0) {
        view_.loopTrace->scrollToItem(view_.loopTrace->item(index));
    }
}

std::string QtRunHost::statusText() const {
    return view_.statusLine->text().toStdString();
}

void QtRunHost::setStatus(const std::string& text, StatusColour colour) {
    // Any colour other than Red or Teal is drawn black.
    const QColor qtColour = colour == StatusColour::Red    ? QColor(255, 0, 0)
                            : colour == StatusColour::Teal ? QColor(0, 128, 128)
                                                           : QColor(0, 0, 0);
    view_.setStatus(QString::fromStdString(text), qtColour);
}

void QtRunHost::redraw(char facing) {
    view_.redraw(facing);
}

void QtRunHost::processPendingMessages() {
    QCoreApplication::processEvents();
}

// Sleeps until an event arrives, handles it, and returns: the executor then looks at debugStep again.
void QtRunHost::waitForStep() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtRunHost::stepPause() {
    // Events are not handled during this sleep.
    QThread::msleep(kStepPauseMilliseconds);
}

void QtRunHost::messageBox(const std::string& text) {
    dialogs::message(view_.dialogParent, QString::fromStdString(text));
}

} // namespace kuzbrik
