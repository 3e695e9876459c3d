#include "ui/main_window/qt_run_host.h"

#include "ui/common/controls.h"
#include "ui/common/dialogs.h"
#include "ui/editor/program_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QThread>

#include <algorithm>

namespace kuzbrik {
namespace {

// A batch of loop trace entries waits at least this many times as long as the last one took to add.
constexpr qint64 kTraceCostFactor = 20;

// The loop trace's rows all have one height and the width of the widest entry, so that the list lays
// out its rows without asking each one for its size.
class TraceRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void widenTo(int width) { width_ = std::max(width_, width); }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize sample = QStyledItemDelegate::sizeHint(option, index);
        return {std::max(sample.width(), width_), sample.height()};
    }

private:
    int width_ = 0;
};

// Each row is placed once per layout in O(1) and a selected row is scrolled to in O(1): the list's
// default per-item scrolling walks every row above it at every selection.
void prepareForLongRuns(QListView* list) {
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

} // namespace

QtRunHost::QtRunHost(RunView view) : view_(std::move(view)) {
    prepareForLongRuns(view_.programView);
    prepareForLongRuns(view_.loopTrace);
    view_.loopTrace->setItemDelegate(new TraceRowDelegate(view_.loopTrace));
    sinceEvents_.start();
    sinceTraceShown_.start();
}

void QtRunHost::selectLine(int index) {
    line_ = index;
}

void QtRunHost::clearLoopTrace() {
    newEntries_.clear();
    rowsToDrop_ = 0;
    entriesLeftOut_ = 0;
    traceSelection_ = -1;
    view_.loopTrace->clear();
}

// Past kLoopTraceKept entries the oldest leaves: a row of the list if one is left, else the oldest
// waiting entry, so neither grows with the length of the run.
void QtRunHost::appendLoopTrace(const std::string& entry) {
    newEntries_.push_back(QString::fromStdString(entry));
    if (loopTraceCount() <= kLoopTraceKept) {
        return;
    }
    if (rowsToDrop_ < view_.loopTrace->count()) {
        ++rowsToDrop_;
    } else {
        newEntries_.removeFirst();
    }
    ++entriesLeftOut_;
}

int QtRunHost::loopTraceCount() const {
    return view_.loopTrace->count() - rowsToDrop_ + static_cast<int>(newEntries_.size());
}

void QtRunHost::selectLoopTrace(int index) {
    traceSelection_ = index < 0 ? -1 : entriesLeftOut_ + index;
}

std::string QtRunHost::statusText() const {
    return view_.statusLine->text().toStdString();
}

void QtRunHost::setStatus(const std::string& text, StatusColour colour) {
    view_.setStatus(QString::fromStdString(text), statusColour(colour));
    statusMessage_ = MessageId::None;
    mustShow_ = true;
}

void QtRunHost::showMessage(MessageId id, const std::string& text, StatusColour colour) {
    setStatus(text, colour);
    statusMessage_ = id;
}

void QtRunHost::redraw(char facing) {
    view_.redraw(facing);
    mustShow_ = true;
}

// Called before every line of a run: the clock is looked at, the window's events are handled only
// now and then.
void QtRunHost::processPendingMessages() {
    if (mustShow_ || sinceEvents_.hasExpired(kEventIntervalMilliseconds)) {
        showProgress(false);
        handleEvents();
    }
}

// Sleeps until an event arrives, handles it, and returns: the executor then looks at debugStep again.
void QtRunHost::waitForStep() {
    showProgress(true);
    if (view_.waiting) {
        view_.waiting();
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    sinceEvents_.restart();
}

void QtRunHost::stepPause() {
    QThread::msleep(kStepPauseMilliseconds);
}

void QtRunHost::messageBox(const std::string& text) {
    showProgress(true);
    dialogs::message(view_.dialogParent, QString::fromStdString(text));
}

void QtRunHost::runEnded() {
    showProgress(true);
}

void QtRunHost::handleEvents() {
    QCoreApplication::processEvents();
    sinceEvents_.restart();
    mustShow_ = false;
}

// The executor's line and the loop trace as they are now; new trace entries wait for a later batch
// unless the whole trace must be seen.
void QtRunHost::showProgress(bool wholeTrace) {
    if (line_ >= 0 && line_ < view_.programView->count() && line_ != view_.programView->currentRow()) {
        view_.programView->setCurrentRow(line_);
    }
    showLoopTrace(wholeTrace);
}

void QtRunHost::showLoopTrace(bool wholeTrace) {
    QListWidget* trace = view_.loopTrace;
    if (!newEntries_.isEmpty() &&
        (wholeTrace || sinceTraceShown_.nsecsElapsed() >= kTraceCostFactor * traceShowCost_)) {
        QElapsedTimer cost;
        cost.start();
        auto* rows = static_cast<TraceRowDelegate*>(trace->itemDelegate());
        const QFontMetrics metrics(trace->font());
        for (const QString& entry : newEntries_) {
            if (entry.size() > widestEntry_) { // an entry as long as the widest is about as wide
                widestEntry_ = static_cast<int>(entry.size());
                rows->widenTo(metrics.horizontalAdvance(entry) + 2 * metrics.averageCharWidth());
            }
        }
        if (rowsToDrop_ > 0) {
            trace->model()->removeRows(0, rowsToDrop_);
            rowsToDrop_ = 0;
        }
        trace->addItems(newEntries_);
        newEntries_.clear();
        trace->doItemsLayout();
        traceShowCost_ = cost.nsecsElapsed();
        sinceTraceShown_.restart();
    }
    // The list's first row is the entry after those left out and not waiting to be dropped.
    const long long firstRow = entriesLeftOut_ - rowsToDrop_;
    const int shown =
        traceSelection_ < firstRow
            ? -1
            : static_cast<int>(std::min<long long>(traceSelection_ - firstRow, trace->count() - 1));
    if (shown != trace->currentRow() || (shown >= 0 && !trace->item(shown)->isSelected())) {
        trace->setCurrentRow(shown);
        if (shown >= 0) {
            trace->scrollToItem(trace->item(shown));
        }
    }
}

} // namespace kuzbrik
