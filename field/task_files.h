// Finding the task's files: names are matched without regard to case, since task folders
// often come from systems where case does not matter.
#pragma once

#include <optional>
#include <string>

namespace kuzbrik {

// The full path of the entry in `folder` whose name equals `fileName` ignoring case (ASCII and
// Cyrillic); an exact match wins. Nothing when the folder or the entry does not exist.
std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& fileName);

// The reason part of a readFileBytes/readTextFile error ("файл не найден"), so that a message can
// name the file the way the user knows it instead of by its full path.
std::string readFailureReason(const std::string& error);

} // namespace kuzbrik
