// The main window's celebration of a solved task: started by the verdict of a normal run, ended by
// any new run or reset.
#include "ui/board/picture_box.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/celebration.h"
#include "verify/goal_check.h"

namespace kuzbrik {

void TForm1::celebrationRunStarts(RunMode mode) {
    lastRunMode_ = mode;
    stopCelebration();
}

// A debug run is stepped through by hand, so its end is no surprise to celebrate; a hint
// demonstration is never judged at all.
void TForm1::celebrateIfSolved(const std::string& verdict) {
    if (verdict != kSolvedMessage || lastRunMode_ != RunMode::Normal || !viewSettings_.celebration) {
        return;
    }
    if (celebration_ == nullptr) {
        celebration_ = new Celebration(Image1);
    }
    const Board& board = session_.board;
    celebration_->start(QPointF((board.posX - 0.5) / kFieldSize, (board.posY - 0.5) / kFieldSize));
}

void TForm1::stopCelebration() {
    if (celebration_ != nullptr) {
        celebration_->stop();
    }
}

} // namespace kuzbrik
