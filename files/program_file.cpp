/*
 * Program files are read as lines through readLinesResult, and written by joining the lines with
 * CR LF, encoding them and saving through saveFile.
 */
#include "files/program_file.h"
#include "text/file_limits.h"

#include "text/encoding.h"
#include "text/lines.h"

#include <filesystem>

namespace kuzbrik {

LinesResult readProgramFile(const std::string& path) {
    return readLinesResult(path, kMaxProgramFileBytes);
}

Status writeProgramFile(const std::string& path, const std::vector<std::string>& lines) {
    return saveFile(path, encodeFileText(joinLines(lines, "\r\n")));
}

std::string withDefaultExtension(const std::string& name) {
    const std::filesystem::path path(name);
    // A name ending in '/' is a folder, and "dir/" would otherwise become "dir/.prg".
    if (name.empty() || name.back() == '/' || path.has_extension()) {
        return name;
    }
    return name + ".prg";
}

} // namespace kuzbrik
