// The main window's view of a run again: the timeline bar under the board, the board, the selected
// line and the loop trace as they were at the chosen step, and the executor's trail on the board.
#include "exec/run_timeline.h"
#include "field_render/showpole.h"
#include "field_render/trail_drawing.h"
#include "ui/board/picture_box.h"
#include "ui/board/timeline_bar.h"
#include "ui/common/controls.h"
#include "ui/editor/program_view.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/board_speech.h"
#include "ui/main_window/task_text_box.h"

#include <QListWidget>
#include <QPlainTextEdit>

namespace kuzbrik {
namespace {

constexpr QRect kTimelinePlace{6, 466, 428, 28};
// While the bar is shown the task's text moves below it, ending where the palettes begin.
constexpr QRect kTaskTextUnderTimeline{8, 497, 425, 61};
constexpr std::size_t kTraceEntriesShown = 200;

} // namespace

void TForm1::createTimelineControls(QWidget* client) {
    timelineBar_ = new TimelineBar(client);
    timelineBar_->setGeometry(kTimelinePlace);
    timelineBar_->hide();
    connect(timelineBar_, &TimelineBar::positionChosen, this, &TForm1::showTimelinePosition);
    // Over «Циклы:» while an earlier step is shown; the run's own list stays as the run left it.
    timelineTrace_ = makeControl<QListWidget>(client, "timelineTrace", ListBox2->geometry());
    setTextColour(timelineTrace_, Qt::gray);
    timelineTrace_->hide();
}

// What the run records: the steps when the bar or the trail is wanted, the «повторить» passes when
// «Циклы:» should count them.
void TForm1::applyRunViewSettings() {
    RunState& state = session_.runState;
    if (!state.runEntryBusy) {
        state.timeline = viewSettings_.runTimeline || viewSettings_.runTrail ? &session_.timeline : nullptr;
    }
    state.countRepeatPasses = viewSettings_.repeatPasses;
    if (!viewSettings_.runTimeline) {
        hideTimeline();
    }
}

const Trail* TForm1::shownTrail() const {
    if (!viewSettings_.runTrail || session_.runState.timeline == nullptr || session_.timeline.empty()) {
        return nullptr;
    }
    return &session_.timeline.latest().trail;
}

void TForm1::drawBoard(const Board& board, char facing, const Trail* trail, bool verdicts) {
    // Drawn at the size the field box covers on the screen, so the board stays sharp when stretched
    // from its 280 pixels and on a scaled screen.
    const double ratio = Image1->devicePixelRatioF();
    const FieldDrawing drawing{Image1->width() * ratio / kFieldPixels, viewSettings_.colourMarks, true,
                               viewSettings_.highContrast};
    kuzbrik::showpole(fieldPic_, board, facing, backPic_, sprites_, drawing);
    drawGoalOnBoard(board, drawing.scale, verdicts);
    if (trail != nullptr) {
        drawTrail(fieldPic_, *trail, drawing.scale);
    }
    fieldPic_.setDevicePixelRatio(ratio);
    Image1->setImage(fieldPic_);
    boardSpeech_->boardShown(board, facing);
}

// After a run, and while a debug run waits: the last position is the board as it is now.
void TForm1::showTimeline() {
    const RunTimeline& timeline = session_.timeline;
    if (!viewSettings_.runTimeline || session_.runState.timeline == nullptr || timeline.empty()) {
        hideTimeline();
        return;
    }
    const bool running = session_.runState.runActive;
    // During a debug run the board now is one step past the last position recorded.
    const long long now = timeline.lastPosition() + (running ? 1 : 0);
    if (!timelineBar_->isHidden() && timelineBar_->last() == now && timelineRunning_ == running) {
        return;
    }
    timelineRunning_ = running;
    liveRow_ = ListBox1->currentRow();
    timelineBar_->setRange(timeline.firstPosition(), now, now, running);
    timelineTrace_->hide();
    timelineBar_->show();
    Memo2->setGeometry(kTaskTextUnderTimeline);
}

void TForm1::hideTimeline() {
    if (timelineBar_ == nullptr || timelineBar_->isHidden()) {
        return;
    }
    timelineBar_->hide();
    timelineTrace_->hide();
    Memo2->setGeometry(kTaskTextBoxPlace);
}

// The board, the line and the loop trace of the chosen position; the last one is the board as the
// run left it.
void TForm1::showTimelinePosition(long long position) {
    if (position >= timelineBar_->last()) {
        timelineTrace_->hide();
        drawBoard(session_.board, session_.board.heading, shownTrail());
        if (liveRow_ >= 0 && liveRow_ < ListBox1->count()) {
            ListBox1->setCurrentRow(liveRow_);
        }
        return;
    }
    const RunTimeline& timeline = session_.timeline;
    const TimelineFrame frame = timeline.frameAt(position);
    Board shown = session_.board;
    applyFrame(frame, shown);
    drawBoard(shown, shown.heading, viewSettings_.runTrail ? &frame.trail : nullptr, false);
    if (frame.line >= 0 && frame.line < ListBox1->count()) {
        ListBox1->setCurrentRow(frame.line);
    }
    timelineTrace_->clear();
    for (const std::string& entry : timeline.traceAt(position, kTraceEntriesShown)) {
        timelineTrace_->addItem(QString::fromStdString(entry));
    }
    timelineTrace_->setCurrentRow(timelineTrace_->count() - 1);
    timelineTrace_->show();
    timelineTrace_->raise();
}

// The run goes on from the board as it is: an earlier step shown is put away first.
void TForm1::timelineToNow() {
    if (!timelineBar_->isHidden() && !timelineBar_->atEnd()) {
        timelineBar_->toEnd();
    }
}

} // namespace kuzbrik
