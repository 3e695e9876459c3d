// The options file kuzbrik.opt: the two speed settings, one decimal number a line.
#pragma once

#include "files/results.h"

#include <array>
#include <string>

namespace kuzbrik {

// The defaults are the "Нормально" choice.
struct SpeedOptions {
    int moveSpeed = 4;       // pixels per animation frame of a move
    int execSpeed = 8000000; // kept in the file and the settings dialog only
};

// The values the settings dialog offers, in the order of kSpeedCaptions.
inline constexpr std::array<const char*, 5> kSpeedCaptions{"Очень медленно", "Медленно", "Нормально",
                                                           "Быстро", "Очень быстро"};
inline constexpr std::array<int, 5> kMoveSpeeds{1, 2, 4, 7, 35};
inline constexpr std::array<int, 5> kExecSpeeds{35000000, 15000000, 8000000, 4000000, 10000};

// kuzbrik.opt in the data folder, matched ignoring case.
std::string optionsFilePath(const std::string& dataDir);

// The first integer of line 1 is moveSpeed, that of line 2 execSpeed. A value that is missing or is
// not one the dialog offers gives that setting's default: a speed of 0 could not animate at all. A
// missing file gives both defaults and no error; a file that cannot be read fails with the defaults as
// its value, so the options are always usable.
Result<SpeedOptions> readOptionsFile(const std::string& path);

// Two lines, each ending with CR LF. The old file stays whole when the write fails.
Status writeOptionsFile(const std::string& path, const SpeedOptions& options);

} // namespace kuzbrik
