/*
 * Finds and reads a task's tale: a path is built only for a non-empty task name, and the text is
 * read under the reading-file cap.
 */
#include "files/tale_file.h"
#include "text/file_limits.h"

#include "files/paths.h"

namespace kuzbrik {

std::optional<std::string> talePath(const std::string& dataDir, const std::string& taskName) {
    if (taskName.empty()) {
        return std::nullopt;
    }
    return dataPath(dataDir, {"skazka", taskName + ".txt"});
}

LinesResult readTale(const std::string& path) {
    return readLinesResult(path, kMaxReadingFileBytes);
}

} // namespace kuzbrik
