// Reading and writing whole files; every write goes through a temporary file and a rename.
#pragma once

#include "text/result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kuzbrik {

// The file's contents, or the file and the reason it could not be read, in Russian.
using FileResult = Result<std::string>;

// The file's bytes as they are. Only a regular file (after following links) is read, and only when
// it holds at most `maxBytes` bytes (see file_limits.h); a pipe, a device or a bigger file is refused
// with a message, without waiting and without reading it.
FileResult readFileBytes(const std::string& path, std::size_t maxBytes);

// The file's text as UTF-8 (see decodeFileText), under the same rules.
FileResult readTextFile(const std::string& path, std::size_t maxBytes);

enum class FileAccess {
    Shared,  // a new file gets the user's umask, a replaced one keeps its permissions
    Private, // only the user may read or write it (the password file)
};

// Writes the bytes to a temporary file beside the target and renames it over the target, so
// the old file stays whole when anything fails. A file that exists but is write-protected (or not
// a regular file) is not replaced. After a save, temporary files of ours that a killed save left in
// the folder are removed.
Status writeFileAtomic(const std::string& path, std::string_view bytes,
                       FileAccess access = FileAccess::Shared);

// True when `name` is a temporary file of our saves that nobody is writing any more: its process is
// gone, or it is older than any save takes. Names of other kinds are never ours.
bool isStaleTemporaryName(std::string_view name, std::int64_t ageSeconds);

// Removes the stale temporary files of our saves from `folder`; nothing else is touched.
void removeStaleTemporaries(const std::string& folder);

// A Russian reason for an errno value, for messages that name a file.
std::string describeFileError(int errorNumber);

} // namespace kuzbrik
