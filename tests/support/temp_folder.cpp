/*
 * Makes a uniquely named folder under the system temporary directory, gives out paths inside it,
 * writes and reads whole files as raw bytes, and counts a folder's direct entries. write creates
 * any missing parent folders before it opens the file. The destructor first adds owner permissions
 * to the folder and to every entry under it, then removes the whole tree. It uses only the
 * error-code overloads, so nothing thrown during cleanup leaves the destructor.
 */
#include "temp_folder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

namespace kuzbrik::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer that
    // ends in exactly those six characters; string::data() gives a writable buffer since C++17.
    std::string pattern = (fs::temp_directory_path() / "kuzbrik-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    // On success the buffer holds the name of the created folder.
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Folders a test made read-only must be opened again before they can be emptied.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    // The walk stops at the first error, but the removal below is still attempted.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code ignored;
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    ec.clear();
    fs::remove_all(path_, ec);
}

std::string TempFolder::write(const std::string& relative, const std::string& bytes) const {
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    // The unnamed stream is closed at the end of this statement, so the bytes are flushed before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

std::string TempFolder::read(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    // Reads to the end of the stream; a file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t TempFolder::entryCount(const std::string& relative) const {
    const fs::directory_iterator entries(path_ / relative);
    // directory_iterator does not recurse and never yields "." or "..", so with the default "."
    // only the folder's direct children are counted; a missing folder throws.
    return static_cast<std::size_t>(std::distance(fs::begin(entries), fs::end(entries)));
}

} // namespace kuzbrik::testing
