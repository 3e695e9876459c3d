/*
 * Gives the environment's small windows their manner: non-modal, kept on top, without resizing on
 * Windows. Every showing re-applies the high-contrast setting and the designed default button. The
 * close box and Escape both go to closeRequested. Free functions bring windows forward and switch
 * high contrast in every open dialog window.
 */
#include "ui/common/dialog_window.h"

#include "ui/common/high_contrast.h"
#include "ui/settings/user_settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace kuzbrik {

DialogWindow::DialogWindow(const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(caption);
    setModal(false);
}

void DialogWindow::showCentred() {
    // Centred on the whole primary screen. With no screen reported, the window is shown where it
    // already is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
}

void showInFrontOfOpener(QWidget* window) {
    const QWidget* opener = window->parentWidget();
    // window() is the opener's top-level window, so an opener embedded in a stay-on-top window
    // also counts.
    if (opener != nullptr && opener->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void applyHighContrastToDialogWindows(bool on) {
    // Only top-level widgets that are DialogWindows are changed; plain dialogs are left as they
    // are.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<DialogWindow*>(window) != nullptr) {
            applyHighContrast(window, on);
        }
    }
}

void DialogWindow::showEvent(QShowEvent* event) {
    applyHighContrast(this, loadUserSettings().highContrast);
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    // The designed default is captured once, at the first showing; later showings only restore it.
    // If that button is deleted, the QPointer becomes null and nothing is enforced.
    if (!defaultKnown_) {
        defaultKnown_ = true;
        for (QPushButton* button : buttons) {
            if (button->isDefault()) {
                designedDefault_ = button;
            }
        }
    }
    if (designedDefault_ != nullptr) {
        for (QPushButton* button : buttons) {
            button->setDefault(button == designedDefault_);
        }
        // A focused button is the one Enter presses; the focus left on another button goes back to
        // the default one (a window that puts the focus elsewhere does so after showing).
        if (qobject_cast<QPushButton*>(focusWidget()) != nullptr && focusWidget() != designedDefault_) {
            designedDefault_->setFocus(Qt::OtherFocusReason);
        }
    }
    QDialog::showEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window alive; closeRequested decides what happens, hiding it by
    // default.
    event->ignore();
    closeRequested();
}

} // namespace kuzbrik
