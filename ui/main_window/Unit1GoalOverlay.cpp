// The main window's goal on the board: what the task's goal asks, drawn over the field faintly, and
// after a judged run each condition in green where it held and in red where it failed.
#include "field_render/goal_overlay.h"
#include "ui/main_window/Unit1.h"
#include "verify/goal_check.h"

namespace kuzbrik {

// Drawn whenever the field is; the run's start is noted even with the goal switched off, so that
// switching it on during a run shows the right start cell.
void TForm1::drawGoalOnBoard(const Board& board, double scale, bool withVerdicts) {
    const std::vector<Place> starts = goalStartPlaces(board);
    const Goal* goal = taskGoal();
    if (goal == nullptr || !viewSettings_.goalOnBoard) {
        return;
    }
    GoalOverlay overlay;
    overlay.scale = scale;
    overlay.colourMarks = viewSettings_.colourMarks;
    overlay.starts = starts;
    overlay.board = &board;
    if (withVerdicts) {
        overlay.held = goalOnBoard_.held;
    }
    drawGoalOverlay(fieldPic_, *goal, sprites_, overlay);
}

// A board that shows its start cells offers them all. Once the task is filled in for a run (or for
// control by hand) they are gone, and the executor's cell at the first drawing is where it started:
// the run's entry draws the board before the first step.
std::vector<Place> TForm1::goalStartPlaces(const Board& board) {
    const std::vector<Place> starts = boardStartPlaces(board);
    const Place first = starts.front();
    if (onField(first.x, first.y) && board.pole[first.x][first.y].kind == kStart) {
        goalOnBoard_.runStart.reset();
        return starts;
    }
    if (!goalOnBoard_.runStart) {
        goalOnBoard_.runStart = Place{board.posX, board.posY};
    }
    return {*goalOnBoard_.runStart};
}

// Before a run, and at a reset: faint again, and the next start is looked for afresh.
void TForm1::clearGoalVerdicts() {
    goalOnBoard_ = GoalOnBoard{};
}

// The verdict of a run judged on its board ("Задача решена!" or a condition that does not hold)
// colours every condition. A run that ended with a message of its own is not solved whatever the
// board shows, so its goal stays unjudged.
void TForm1::showGoalVerdicts(const std::string& text, const std::string& condition) {
    const Goal* goal = taskGoal();
    if (goal == nullptr || (condition.empty() && text != kSolvedMessage)) {
        return;
    }
    const Place start = goalOnBoard_.runStart.value_or(Place{session_.board.posX, session_.board.posY});
    goalOnBoard_.held.clear();
    for (const Condition& each : goal->conditions) {
        goalOnBoard_.held.push_back(conditionHolds(each, session_.board, start));
    }
    showpole(session_.board.heading);
}

} // namespace kuzbrik
