// Reading and writing whole files; every write goes through a temporary file and a rename.
#pragma once

#include <string>
#include <string_view>

namespace kuzbrik {

struct FileResult {
    bool ok = false;
    std::string text;  // the contents when ok
    std::string error; // when not ok: the file and the reason, in Russian
};

// The file's bytes as they are.
FileResult readFileBytes(const std::string& path);

// The file's text as UTF-8 (see decodeFileText).
FileResult readTextFile(const std::string& path);

// Writes the bytes to a temporary file beside the target and renames it over the target, so
// the old file stays whole when anything fails. Returns an empty string or the error message.
std::string writeFileAtomic(const std::string& path, std::string_view bytes);

// A Russian reason for an errno value, for messages that name a file.
std::string describeFileError(int errorNumber);

} // namespace kuzbrik
