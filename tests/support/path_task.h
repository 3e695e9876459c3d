// The small task the command line tests share, "Путь": an empty board whose executor starts in one of
// two cells of the top row of the file, with a cube of green or red below them (four variants), and
// the goal "исполнитель h1".
#pragma once

#include <string>

namespace kuzbrik::testing {

// The field file of the task, rows in the file's order, lines ending in CR LF.
inline std::string pathTaskField() {
    std::string field;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const bool start = y == 8 && (x == 1 || x == 3);
            field += start ? "A-0000" : x == 4 && y == 5 ? "9-1331" : "0-0000";
        }
        field += "\r\n";
    }
    return field;
}

inline constexpr const char* kPathTaskGoal = "исполнитель h1\n";

} // namespace kuzbrik::testing
