// The executor's view of the main window: program view, loop trace, status line, field picture and
// the window system's event processing.
#pragma once

#include "exec/run_host.h"

#include <QColor>
#include <QString>

#include <functional>
#include <utility>

class QLabel;
class QListWidget;
class QWidget;

namespace kuzbrik {

// What a run draws on: the window hands over these controls and the two operations that keep its
// own layout (the status line wraps; the field is drawn at the screen's scale).
struct RunView {
    QListWidget* programView = nullptr;
    QListWidget* loopTrace = nullptr;
    QLabel* statusLine = nullptr;
    QWidget* dialogParent = nullptr;
    std::function<void(const QString&, const QColor&)> setStatus;
    std::function<void(char facing)> redraw;
};

class QtRunHost : public RunHost {
public:
    explicit QtRunHost(RunView view) : view_(std::move(view)) {}

    void selectLine(int index) override;
    void clearLoopTrace() override;
    void appendLoopTrace(const std::string& entry) override;
    int loopTraceCount() const override;
    void selectLoopTrace(int index) override;
    std::string statusText() const override;
    void setStatus(const std::string& text, StatusColour colour) override;
    void redraw(char facing) override;
    void processPendingMessages() override;
    void waitForStep() override;
    void stepPause() override;
    void messageBox(const std::string& text) override;

private:
    RunView view_;
};

// The fixed pause before a move and before each frame of its animation.
inline constexpr int kStepPauseMilliseconds = 5;

} // namespace kuzbrik
