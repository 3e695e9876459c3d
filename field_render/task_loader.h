// Loading a task: its background, picture, field and statement, all or nothing.
#pragma once

#include "field/board.h"
#include "text/result.h"

#include <QImage>
#include <string>
#include <vector>

namespace kuzbrik {

// Side of the field picture in pixels; the background is always this size.
inline constexpr int kFieldPixels = 280;

struct TaskAssets {
    std::string name;                   // the loaded task's name; empty before the first load
    std::vector<std::string> statement; // the task text, line by line
    QImage background;                  // 280x280; keeps old pixels where a smaller new one does not reach
    QImage picture;                     // the task's illustration, as decoded
};

struct LoadedTask {
    bool oldFormat = false; // the field file had the old format and was converted while reading
};

// Reads usl/T.bgd, usl/T.pic, usl/T.kzb and usl/T.usl under `dataDir` (names matched without regard
// to case). Only when all four are good does it replace taskPole, startCount and the assets and
// reset the field; otherwise nothing is changed, and the error is one Russian message naming the file
// and the reason.
Result<LoadedTask> loadTask(const std::string& dataDir, const std::string& taskName, Board& board,
                            TaskAssets& assets);

} // namespace kuzbrik
