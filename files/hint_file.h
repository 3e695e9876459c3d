// Hint files podskazki/T.pds: the teacher's solution of a task, stored so that it does not read as
// plain text. Each line is its characters followed by CR, and every byte of the file, the CRs
// included, is moved up by kHintShift.
#pragma once

#include "files/results.h"
#include "text/lines.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

// Fixed for good: every hint file ever written uses it, and a file written with another value
// cannot be read back. Not 0, so that the file does not show the program as plain text.
inline constexpr unsigned char kHintShift = 41;

// The hint file of a task: podskazki/<task>.pds in the data folder, the folder and the file matched
// ignoring case; where none exists yet, the place a new one goes. Nothing when the task name cannot
// be a file name (empty or holding '/' or NUL), or when the hint would be one of the files that
// share the folder: the password (3-2-1.pds) and the footer (2-3-1.pds).
std::optional<std::string> hintFilePath(const std::string& dataDir, const std::string& taskName);

// Succeeds when a task of this name can have a hint file; otherwise says why not, in Russian
// ("у задачи ...").
Status checkHintName(const std::string& taskName);

// The hint program: every CR ends a line (empty ones too), characters after the last CR are dropped,
// so a file without any CR holds no lines. The text is Windows-1251, or UTF-8 when it is valid UTF-8
// as a whole (a hint that held a character outside Windows-1251 is written that way).
LinesResult readHintFile(const std::string& path);

// Writes each line followed by CR, every byte shifted; Windows-1251 when every character fits,
// otherwise UTF-8. The old file stays whole when the write fails.
Status writeHintFile(const std::string& path, const std::vector<std::string>& lines);

// The bytes of a hint file holding the lines.
std::string encodeHintFile(const std::vector<std::string>& lines);

// The lines of the editor's text as the hint stores them: a final line break adds no empty line.
// This is the program files' line splitting; the name says why it is used here.
inline std::vector<std::string> editorLinesForHint(std::string_view editorText) {
    return splitLines(editorText);
}

} // namespace kuzbrik
