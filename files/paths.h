// Paths inside the data folder. Data folders made on Windows keep working here, so folder and file
// names are matched without regard to case.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kuzbrik {

// The entry of `folder` whose name equals `name` ignoring case (Latin and Cyrillic letters); an exact
// match wins. Nothing when there is no such entry, or when `name` is not a plain name (empty, ".", "..",
// or holding '/' or NUL), so that a name never reaches outside the folder.
std::optional<std::string> findIgnoringCase(const std::string& folder, const std::string& name);

// `dataDir` joined with `parts`, each matched ignoring case while it exists; from the first part that
// does not exist on, the parts are taken as written (the place where a new file goes). Nothing when a
// part is not a plain name.
std::optional<std::string> dataPath(const std::string& dataDir, const std::vector<std::string>& parts);

// The folder of the pupil's programs, the initial folder of the program file dialogs.
std::string programsFolder(const std::string& dataDir);

// True when nothing at all is at `path` (its folder may be missing too).
bool isMissing(const std::string& path);

// True when `path` is a file (not a folder) that exists.
bool isRegularFile(const std::string& path);

} // namespace kuzbrik
