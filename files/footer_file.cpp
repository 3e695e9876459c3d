#include "files/footer_file.h"
#include "text/file_limits.h"

#include "files/first_line.h"
#include "files/paths.h"
#include "text/encoding.h"
#include "text/shift.h"

namespace kuzbrik {

std::string footerFilePath(const std::string& dataDir) {
    return *dataPath(dataDir, {"podskazki", "2-3-1.pds"});
}

FileResult readFooter(const std::string& path) {
    const FileResult file = readFileBytes(path, kMaxSettingsFileBytes);
    if (!file.ok) {
        const bool missing = isMissing(path);
        return {missing, {}, missing ? std::string() : file.error};
    }
    return {true, decodeFileText(unshiftText(firstLine(file.text))), {}};
}

} // namespace kuzbrik
