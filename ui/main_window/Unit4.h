// The splash window shown at start: a click, Space or Enter opens the environment.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;

namespace kuzbrik {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    // onContinue opens the main window; the splash hides itself afterwards.
    explicit TForm4(std::function<void()> onContinue);

    static void endProgram();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}

private:
    void goOn();

    QLabel* Image1 = nullptr;
    std::function<void()> onContinue_;
    bool continued_ = false;
};

} // namespace kuzbrik
