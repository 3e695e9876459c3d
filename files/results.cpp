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
        return {false, {}, file.error()};
    }
    return {true, splitLines(file.value()), {}};
}

WriteResult writeFileResult(const std::string& path, const std::string& bytes, FileAccess access) {
    WriteResult result;
    const Status written = writeFileAtomic(path, bytes, access);
    result.ok = written.ok();
    result.error = written.error();
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!result.ok && !folder.empty() && isMissing(folder)) {
        result.error = "Не удалось записать файл " + path + ": " + describeFileError(ENOTDIR);
    }
    return result;
}

} // namespace kuzbrik
