// The main window's run entry, its stop button and the program view's mouse and key handlers.
#include "exec/explanations.h"
#include "exec/run_program.h"
#include "ui/editor/editor_text.h"
#include "ui/editor/program_editor.h"
#include "ui/editor/program_view.h"
#include "ui/editor/program_view_delegate.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/qt_run_host.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace kuzbrik {
// "Пуск" and "Отладка" start a run when none is going on; during a debug run "Отладка" (then
// "След.шаг") releases the line the run waits on.
void TForm1::SpeedButton1Click() {
    runs_->start(RunMode::Normal, session_.random);
}

void TForm1::BitBtn5Click() {
    timelineToNow();
    if (!runs_->releaseDebugStep()) {
        runs_->start(RunMode::Debug, session_.random);
    }
}

// A teacher's replay runs the hand-in's lines; otherwise the editor's.
SharedLines TForm1::pupilLines() const {
    return replayLines_ ? *replayLines_ : sharedEditorLines();
}

// Before a run of the pupil's program its lines replace the editor, without the last run's marks.
void TForm1::showPupilProgram(const SharedLines& lines) {
    editor_->clearMark();
    showExplanation(QString());
    fillProgramView(ListBox1, lines);
    Memo1->hide();
    hideTimeline();
}

void TForm1::pupilRunEnded(const RunOutcome& outcome) {
    showProgramViewNote(Memo1->isHidden());
    if (!replayLines_) { // a replayed hand-in's lines are not the editor's
        markFailedLine(outcome);
    }
    showTimeline();
}

// The line a translation or a run failed on stays marked in the editor, with its message and what it
// means as tooltip, for when the pupil clicks back into the editor; the meaning also stands under the
// status line, which keeps the message itself.
void TForm1::markFailedLine(const RunOutcome& outcome) {
    std::string message;
    ExplainContext context;
    MessageId id = outcome.message;
    if (outcome.end == RunEnd::TranslationFailed) {
        message = outcome.translation.diagnostic;
        context.line = outcome.translation.offendingLine;
    } else if (outcome.end == RunEnd::Finished && !host_->statusText().empty()) { // a failure's message
        message = host_->statusText();
        id = host_->statusMessage();
        context.line = session_.runState.currentLine;
        context.block = &session_.runState.lastBlock;
    } else {
        return;
    }
    const int line = context.line;
    const std::vector<std::string> lines = editorLines();
    context.lines = lines;
    context.shown = message;
    const QString explanation = QString::fromStdString(explain(id, context));
    const QString text = QString::fromStdString(message);
    editor_->markLine(line, explanation.isEmpty() ? text : text + QLatin1Char('\n') + explanation);
    showExplanation(explanation);
}

void TForm1::showRunButtons(RunMode mode) {
    celebrationRunStarts(mode);
    clearGoalVerdicts(); // a new run: its goal is judged again at its end
    if (mode == RunMode::Debug) {
        SpeedButton1->setEnabled(false);
        SpeedButton1->setChecked(true);
        BitBtn5->setText(QStringLiteral("След.шаг"));
    } else {
        SpeedButton1->setChecked(true);
        BitBtn5->setEnabled(false);
    }
    BitBtn4->setEnabled(false);
}

void TForm1::restoreRunButtons() {
    SpeedButton2->setChecked(true);
    SpeedButton1->setEnabled(true);
    BitBtn4->setEnabled(true);
    BitBtn5->setEnabled(true);
    BitBtn5->setText(QStringLiteral("Отладка"));
}

void TForm1::showStopPressed() {
    stopCelebration();
    SpeedButton2->setChecked(true);
}

void TForm1::SpeedButton2Click() {
    timelineToNow();
    runs_->stop();
}

// A press on the program view puts the task back and the editor over the view; the editor takes the
// keyboard at once, its caret where the press was, so that the first keys typed are not lost.
void TForm1::ListBox1MouseDown(const QPoint& at) {
    if (session_.runState.runActive) {
        return; // the field reset is refused during a run
    }
    const std::optional<ViewPlace> pressed = programViewPlace(at);
    resetField();
    if (pressed) {
        placeEditorCaret(*pressed);
    }
    Memo1->setFocus(Qt::MouseFocusReason);
}

// The line and the place in it that a press on the program view points at, when the view shows the
// editor's own lines (a hint demonstration shows other lines). Nothing below the last line.
std::optional<TForm1::ViewPlace> TForm1::programViewPlace(const QPoint& at) const {
    const QModelIndex index = ListBox1->indexAt(at);
    const int row = index.row();
    if (!index.isValid() || index.data().toString() != shownLine(editorLine(*Memo1, row).toStdString())) {
        return std::nullopt;
    }
    const int margin = ListBox1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ListBox1) + 1;
    const int textLeft = ListBox1->visualRect(index).left() + margin + 2 + editor_->gutterWidth();
    return ViewPlace{row, std::max(0, at.x() - textLeft)};
}

// Puts the caret on the line, at the character nearest to the given distance from the line's start.
void TForm1::placeEditorCaret(const ViewPlace& place) {
    const QTextBlock block = Memo1->document()->findBlockByNumber(place.line);
    if (!block.isValid()) {
        return;
    }
    Memo1->setTextCursor(QTextCursor(block));
    Memo1->ensureCursorVisible();
    const QRect lineStart = Memo1->cursorRect();
    QTextCursor caret =
        Memo1->cursorForPosition(QPoint(lineStart.left() + place.offset, lineStart.center().y()));
    if (caret.block() != block) {
        caret = QTextCursor(block);
    }
    Memo1->setTextCursor(caret);
    Memo1->ensureCursorVisible();
}

// During a run the executor's line is selected again whatever the pupil clicked.
void TForm1::ListBox1MouseUp() {
    if (session_.runState.currentLine >= 0 && session_.runState.currentLine < ListBox1->count()) {
        ListBox1->setCurrentRow(session_.runState.currentLine);
    }
}

} // namespace kuzbrik
