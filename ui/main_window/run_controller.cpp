#include "ui/main_window/run_controller.h"

#include "verify/goal_check.h"

#include <utility>

namespace kuzbrik {

RunController::RunController(Board& board, Program& program, RunState& state, RunHost& host,
                             RunWindow& window)
    : board_(board), program_(program), state_(state), host_(host), window_(window) {}

RunPhase RunController::phase() const {
    if (!state_.runActive) {
        return inEntry_ || state_.runEntryBusy ? RunPhase::Stopping : RunPhase::Idle;
    }
    return phase_ == RunPhase::Idle || phase_ == RunPhase::Stopping ? RunPhase::Running : phase_;
}

// An empty editor runs nothing: the board is only turned to face up and "Стоп" shown pressed.
bool RunController::start(RunMode mode, Chooser& chooser) {
    if (!idle()) {
        return false;
    }
    state_.hintDemo = false; // a demonstration left marked by an empty hint does not make this one
    const SharedLines lines = window_.pupilLines();
    if (lines->empty()) {
        runProgram(board_, program_, state_, host_, chooser, {}, mode);
        window_.showStopPressed();
        return true;
    }
    phase_ = mode == RunMode::Debug ? RunPhase::Debugging : RunPhase::Running;
    window_.showRunButtons(mode);
    window_.showPupilProgram(lines);
    const RunOutcome outcome = runEntry(mode, chooser, *lines);
    window_.restoreRunButtons();
    window_.pupilRunEnded(outcome);
    judgeGoal(outcome);
    return true;
}

// The executor's debug wait looks at debugStep after every event the window handles.
bool RunController::releaseDebugStep() {
    if (phase() != RunPhase::Debugging) {
        return false;
    }
    state_.debugStep = kDebugMayRun;
    return true;
}

void RunController::stop() {
    pressStop(state_);
    phase_ = inEntry_ ? RunPhase::Stopping : RunPhase::Idle;
}

bool RunController::startHint(const std::vector<std::string>& lines, Chooser& chooser) {
    if (!idle()) {
        return false;
    }
    state_.hintDemo = true;
    phase_ = RunPhase::HintDemo;
    window_.showHintProgram(lines);
    window_.showRunButtons(RunMode::Normal);
    hintInEntry_ = true;
    const RunOutcome outcome = runEntry(RunMode::Normal, chooser, lines);
    hintInEntry_ = false;
    if (outcome.end != RunEnd::Empty) {
        window_.restoreRunButtons();
    }
    if (closeHintAfterRun_) {
        endHintDemo();
    }
    return true;
}

// The field is rebuilt only when the stopped demonstration has returned to the run entry, so that
// no step of it lands on the reset field.
void RunController::closeHint() {
    stop();
    if (hintInEntry_) {
        closeHintAfterRun_ = true;
        return;
    }
    endHintDemo();
}

// An empty hint leaves the run marked with the run buttons set for it; closing the hint ends that
// run, so the buttons come back too.
void RunController::endHintDemo() {
    closeHintAfterRun_ = false;
    window_.restoreRunButtons();
    window_.hintDemoEnded();
}

// An empty hint returns at once with the run still marked: the demonstration goes on until "Закрыть".
RunOutcome RunController::runEntry(RunMode mode, Chooser& chooser, std::vector<std::string> lines) {
    inEntry_ = true;
    const RunOutcome outcome = runProgram(board_, program_, state_, host_, chooser, std::move(lines), mode);
    inEntry_ = false;
    if (outcome.end != RunEnd::Empty) {
        phase_ = RunPhase::Idle;
    }
    return outcome;
}

// After a run of the pupil's program to its end, normal or step by step: whether the board reached
// the goal. A run that ended with a message keeps it, and the line below says that the task is not
// solved; a run stopped before its end is not judged.
void RunController::judgeGoal(const RunOutcome& outcome) {
    const Goal* goal = window_.taskGoal();
    if (goal == nullptr || outcome.end != RunEnd::Finished) {
        return;
    }
    const std::string runMessage = host_.statusText();
    if (!runMessage.empty()) {
        window_.showVerdict(runMessage + "\nЗадача не решена", StatusColour::Red, {});
        return;
    }
    if (state_.currentLine != program_.programEndLine + 1) {
        return;
    }
    const GoalVerdict verdict = goalVerdict(*goal, board_, outcome.start);
    if (verdict.solved()) {
        window_.showVerdict(std::string(kSolvedMessage), StatusColour::Teal, {});
    } else {
        window_.showVerdict(verdict.problem, StatusColour::Red, verdict.condition);
    }
}

} // namespace kuzbrik
