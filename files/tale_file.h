// Tale files skazka/T.txt: a story text that belongs to a task.
#pragma once

#include "files/results.h"

#include <optional>
#include <string>

namespace kuzbrik {

// skazka/<task>.txt in the data folder, the folder and the file matched ignoring case; where none
// exists, the path as written. Nothing when the task name cannot be a file name (empty or holding
// '/' or NUL). Whether the task has a tale: isRegularFile of this path.
std::optional<std::string> talePath(const std::string& dataDir, const std::string& taskName);

// The tale's lines, every character as written, empty lines kept; Windows-1251 or UTF-8.
LinesResult readTale(const std::string& path);

} // namespace kuzbrik
