/*
 * Shared read and write helpers. readLinesResult reads a file's text and splits it into lines.
 * saveFile writes atomically and rewords a failure when the file's folder is missing.
 */
#include "files/results.h"

#include "files/paths.h"
#include "text/file_limits.h"
#include "text/lines.h"
#include "text/textfile.h"

#include <cerrno>
#include <filesystem>

namespace kuzbrik {

LinesResult readLinesResult(const std::string& path, std::size_t maxBytes) {
    const FileResult file = readTextFile(path, maxBytes);
    if (!file.ok()) {
        return LinesResult::failure(file.error());
    }
    return splitLines(file.value());
}

Status saveFile(const std::string& path, const std::string& bytes, FileAccess access) {
    Status written = writeFileAtomic(path, bytes, access);
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // Only a failed write is rechecked. An empty parent means a bare file name, and that case is
    // not tested.
    if (!written.ok() && !folder.empty() && isMissing(folder)) {
        return Status::failure("Не удалось записать файл " + path + ": " + describeFileError(ENOTDIR));
    }
    return written;
}

} // namespace kuzbrik
