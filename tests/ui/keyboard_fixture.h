// The window tests that work the environment with keys alone: the key goes where a pupil's key would
// go, to the control with the focus in the active window.
#pragma once

#include "ui_fixture.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QWidget>

namespace kuzbrik::testing {

class KeyboardTest : public UiTest {
protected:
    // Between the cases of one table: a fresh start, as each test gets.
    void restart() {
        UiTest::TearDown();
        UiTest::SetUp();
    }

    // The main window active, with the focus on `control`.
    static void focusMainWindow(QWidget* control) {
        form1().activateWindow();
        (void)QTest::qWaitForWindowActive(&form1());
        control->setFocus(Qt::TabFocusReason);
    }

    // The control that takes keys now: the focused one, else the active window.
    static QWidget* keyTarget() {
        if (QWidget* focused = QApplication::focusWidget()) {
            return focused;
        }
        return QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : &form1();
    }

    static void pressKey(const QKeySequence& key) {
        const QKeyCombination combination = key[0];
        QTest::keyClick(keyTarget(), combination.key(), combination.keyboardModifiers());
    }
};

} // namespace kuzbrik::testing
