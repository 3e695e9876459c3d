/*
 * Reads the path's status first, so that a missing path and a path that is not a folder each get
 * their own message. It then walks the folder using error codes instead of exceptions, stopping at
 * the first error. The paths are sorted, so the listing comes out in the same order on any file
 * system.
 */
#include "verify/folder_listing.h"

#include "text/textfile.h"

#include <algorithm>
#include <system_error>

namespace kuzbrik {

Result<std::vector<std::filesystem::path>> folderEntries(const std::string& folder) {
    using Entries = Result<std::vector<std::filesystem::path>>;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (status.type() == fs::file_type::not_found) {
        return Entries::failure("папка " + folder + " не найдена");
    }
    if (!ec && status.type() != fs::file_type::directory) {
        return Entries::failure(folder + " - это не папка");
    }
    std::vector<fs::path> entries;
    fs::directory_iterator it(folder, ec);
    // increment(ec) sets ec instead of throwing, so a read error ends the loop and becomes a
    // failure below.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        entries.push_back(it->path());
    }
    if (ec) {
        return Entries::failure("не удалось прочитать папку " + folder + ": " +
                                describeFileError(ec.value()));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace kuzbrik
