// Finding the task's files: names are matched without regard to case, since task folders
// often come from systems where case does not matter.
#pragma once

#include <optional>
#include <string>

namespace kuzbrik {

// The full path of the entry in `folder` whose name equals `fileName` ignoring case (ASCII and
// Cyrillic); an exact match wins. Nothing when the folder or the entry does not exist, or when
// `fileName` is not a plain name (empty, ".", "..", or holding '/' or NUL).
std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& fileName);

// A phrase for a failed readFileBytes/readTextFile that names the file by `displayName` (the way the
// user knows it) instead of its full path: "файл usl/T.usl не найден",
// "не удалось прочитать файл usl/T.usl: нет доступа".
std::string describeReadFailure(const std::string& displayName, const std::string& readError);

} // namespace kuzbrik
