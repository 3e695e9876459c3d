// Reading and writing whole files; every write goes through a temporary file and a rename.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kuzbrik {

struct FileResult {
    bool ok = false;
    std::string text;  // the contents when ok
    std::string error; // when not ok: the file and the reason, in Russian
};

// The file's bytes as they are. Only a regular file (after following links) is read, and only when
// it holds at most `maxBytes` bytes (see file_limits.h); a pipe, a device or a bigger file is refused
// with a message, without waiting and without reading it.
FileResult readFileBytes(const std::string& path, std::size_t maxBytes);

// The file's text as UTF-8 (see decodeFileText), under the same rules.
FileResult readTextFile(const std::string& path, std::size_t maxBytes);

// Writes the bytes to a temporary file beside the target and renames it over the target, so
// the old file stays whole when anything fails. Returns an empty string or the error message.
std::string writeFileAtomic(const std::string& path, std::string_view bytes);

// A Russian reason for an errno value, for messages that name a file.
std::string describeFileError(int errorNumber);

} // namespace kuzbrik
