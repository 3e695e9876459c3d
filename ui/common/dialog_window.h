// The common manner of the environment's small windows: shown without being modal, kept on top,
// centred on the screen; a close request is refused and turned into the window's own button.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace kuzbrik {

// Shows a window opened from another one (its parent) and brings it to the front. When the opener
// stays on top, so does the new window: otherwise it would open behind its opener and stay there.
void showInFrontOfOpener(QWidget* window);

// Turns the high-contrast view on or off in every small window made so far.
void applyHighContrastToDialogWindows(bool on);

class DialogWindow : public QDialog {
    Q_OBJECT
public:
    explicit DialogWindow(const QString& caption, QWidget* parent = nullptr);

    // Shows the window centred on the screen and brings it to the front.
    void showCentred();

protected:
    // What the close box does; the default lets the window close.
    virtual void closeRequested() { hide(); }
    void closeEvent(QCloseEvent* event) override;
    // Each showing takes the view the user's settings ask for (high contrast or not), and starts with
    // the designed default button again: a window hidden while another button had the focus would
    // otherwise keep that one as the button Enter presses.
    void showEvent(QShowEvent* event) override;
    // Escape and Enter reach the window's buttons, never QDialog's own reject() and accept().
    void reject() override { closeRequested(); }

private:
    QPointer<QPushButton> designedDefault_; // the default button at the first showing
    bool defaultKnown_ = false;
};

} // namespace kuzbrik
