// Small file operations that the whole-file writers of this folder share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace kuzbrik::file_helpers {

// Writes all the bytes, going on after interrupted writes; false (errno set) on a failure.
bool writeAll(int fd, std::string_view bytes);

// Fills a file just created: writes all the bytes, gives it `mode` when there is one, flushes it to
// disk and closes it. 0, or the errno of the failure (EIO when only the close failed). Both the single
// file's save and the set's temporaries are written by this.
int fillNewFile(int fd, std::string_view bytes, std::optional<mode_t> mode);

// Why the existing file with this status is not replaced, or an empty string. A rename needs only
// the folder's permission, so a file its owner marked read-only is looked after here.
std::string replaceRefusal(const std::string& path, const struct stat& old);

// The folder part of a path ("." when there is none) and the name part.
std::string folderOf(const std::string& path);
std::string baseNameOf(const std::string& path);

// The name of a save's temporary file beside `path`: ".<name>.kuzbrik-<id><suffix>", hidden and never
// matched by a mask of the target's kind.
std::string temporaryBeside(const std::string& path, std::string_view id, std::string_view suffix);

// `length` random letters and digits, for names of temporary files.
std::string randomLetters(std::size_t length);

// Makes the folder's entries (a rename, a removal) survive a power loss; false when it cannot.
bool syncFolder(const std::string& folder);

} // namespace kuzbrik::file_helpers
