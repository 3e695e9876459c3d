// The window tests that work the environment with keys alone: the key goes where a pupil's key would
// go, to the control with the focus in the active window.
#pragma once

#include "ui_fixture.h"

#include <QApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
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
        QApplication::processEvents(); // a window just shown becomes the active one
        if (QWidget* focused = QApplication::focusWidget()) {
            return focused;
        }
        return QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : &form1();
    }

    // Typed letters, Cyrillic too, into the control with the focus.
    static void typeText(const QString& text) {
        for (const QChar letter : text) {
            QTest::sendKeyEvent(QTest::Click, keyTarget(),
                                letter == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown, QString(letter),
                                {});
        }
    }

    static void pressKey(const QKeySequence& key) {
        const QKeyCombination combination = key[0];
        QTest::keyClick(keyTarget(), combination.key(), combination.keyboardModifiers());
        QApplication::processEvents();
    }
};

} // namespace kuzbrik::testing
