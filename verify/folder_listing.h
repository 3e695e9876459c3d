// The entries of a folder the teacher named, or why it cannot be used: a missing or unreadable
// folder must stop a check with its reason, never pass as a folder with nothing to check.
#pragma once

#include "text/result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kuzbrik {

// Every entry directly inside `folder`, sorted by name. A failure says "папка X не найдена",
// "X - это не папка" or "не удалось прочитать папку X: REASON".
Result<std::vector<std::filesystem::path>> folderEntries(const std::string& folder);

} // namespace kuzbrik
