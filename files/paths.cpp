/*
 * Resolves names in the data folder without regard to case. dataPath walks the parts one at a time
 * with findIgnoringCase. Once a part is not found, it stops searching and appends the remaining
 * parts as written.
 */
#include "files/paths.h"

#include "text/case_fold.h"

#include <filesystem>
#include <system_error>

namespace kuzbrik {
namespace {

namespace fs = std::filesystem;

bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

} // namespace

std::optional<std::string> findIgnoringCase(const std::string& folder, const std::string& name) {
    if (!isPlainName(name)) {
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path exact = fs::path(folder) / name;
    // symlink_status does not follow links, so a dangling link still counts as the exact match.
    // With an error code it reports not_found instead of throwing.
    if (fs::exists(fs::symlink_status(exact, ec))) {
        return exact.string();
    }
    const std::string wanted = foldCase(name);
    // A folder that cannot be listed, or an error partway through the listing, ends the search
    // with nothing. The first folded match in listing order wins.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (foldCase(it->path().filename().string()) == wanted) {
            return it->path().string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> dataPath(const std::string& dataDir, const std::vector<std::string>& parts) {
    fs::path path(dataDir);
    bool matching = true;
    for (const std::string& part : parts) {
        if (!isPlainName(part)) {
            return std::nullopt;
        }
        // Once a part is missing, nothing deeper can exist, so no further folders are listed.
        // Example: PODSKAZKI is found, new.pds is not, and "new.pds" is appended as written.
        std::optional<std::string> found = matching ? findIgnoringCase(path.string(), part) : std::nullopt;
        matching = found.has_value();
        path = found ? fs::path(*found) : path / part;
    }
    return path.string();
}

std::string programsFolder(const std::string& dataDir) {
    // The single part is a fixed plain name, so dataPath always gives a value here.
    return *dataPath(dataDir, {"programms"});
}

bool isMissing(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::not_found;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

} // namespace kuzbrik
