// The executor's view of the main window: program view, loop trace, status line, field picture and
// the window system's event processing.
#pragma once

#include "exec/loop_trace_tail.h"
#include "exec/run_host.h"

#include <QColor>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QLabel;
class QListWidget;
class QListView;
class QWidget;

namespace kuzbrik {

class ProgramView;

// What a run draws on: the window hands over these controls and the two operations that keep its
// own layout (the status line wraps; the field is drawn at the screen's scale).
struct RunView {
    ProgramView* programView = nullptr;
    QListWidget* loopTrace = nullptr;
    QLabel* statusLine = nullptr;
    QWidget* dialogParent = nullptr;
    std::function<void(const QString&, const QColor&)> setStatus;
    std::function<void(char facing)> redraw;
    // A debug run waits for "След.шаг" with the line and the trace shown; may be empty.
    std::function<void()> waiting;
};

// A run may execute a million lines a second, far more than a window can show. The host therefore
// keeps the executor's line and the new loop trace entries, and hands them to the window only when
// it handles its events: at most every kEventIntervalMilliseconds, after every frame of a move, while
// a debug run waits, and when the run ends. The loop trace grows by whole batches, each laid out once,
// and the less often the longer it is, so that laying it out stays a small part of the run.
class QtRunHost : public RunHost {
public:
    explicit QtRunHost(RunView view);

    void selectLine(int index) override;
    void clearLoopTrace() override;
    void appendLoopTrace(const std::string& entry) override;
    int loopTraceCount() const override;
    void selectLoopTrace(int index) override;
    std::string statusText() const override;
    void setStatus(const std::string& text, StatusColour colour) override;
    void showMessage(MessageId id, const std::string& text, StatusColour colour) override;
    // The identifier of the message the status line shows; None for any other text.
    MessageId statusMessage() const { return statusMessage_; }
    void redraw(char facing) override;
    void processPendingMessages() override;
    void waitForStep() override;
    void stepPause() override;
    void messageBox(const std::string& text) override;
    void runEnded() override;

private:
    void showProgress(bool wholeTrace);
    void showLoopTrace(bool wholeTrace);
    void handleEvents();

    RunView view_;
    QElapsedTimer sinceEvents_; // since the window last handled its events
    bool mustShow_ = true;      // something that must be seen before the run goes on (a frame, a status)
    int line_ = -1;             // the executor's line, shown at the next handling of events
    // The list keeps the last kLoopTraceKept entries: the oldest leave the list (at the next batch)
    // or the waiting entries as new ones come.
    QStringList newEntries_;        // loop trace entries not yet in the list
    int rowsToDrop_ = 0;            // the list's first rows that have left the trace
    long long entriesLeftOut_ = 0;  // entries of this run that have left the trace, oldest first
    long long traceSelection_ = -1; // the selected entry counted from the run's first, or -1
    QElapsedTimer sinceTraceShown_;
    qint64 traceShowCost_ = 0; // nanoseconds the last batch of entries took to add and lay out
    int widestEntry_ = 0;      // characters of the longest entry measured
    MessageId statusMessage_ = MessageId::None;
};

// The fixed pause before a move and before each frame of its animation.
inline constexpr int kStepPauseMilliseconds = 5;
// How often a run lets the window handle its events when no frame is drawn: "Стоп" answers this
// quickly, and the program view follows the run at about the screen's rate.
inline constexpr int kEventIntervalMilliseconds = 15;

} // namespace kuzbrik
