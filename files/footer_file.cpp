/*
 * Locates and reads the footer credit line: dataPath finds the file, and readFooter reads its raw
 * bytes, keeps only the first line, then unshifts and decodes it.
 */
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
    if (!file.ok()) {
        // A missing file is no failure, and the footer is simply empty.
        if (isMissing(path)) {
            return std::string();
        }
        return file;
    }
    return decodeFileText(unshiftText(firstLine(file.value())));
}

} // namespace kuzbrik
