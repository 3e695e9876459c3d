// Reading a file's lines and writing a file, for the file operations of this folder: a failure's
// message names the file and the reason, in Russian.
#pragma once

#include "text/textfile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kuzbrik {

using LinesResult = Result<std::vector<std::string>>;

// The file's text (UTF-8 or Windows-1251) split into lines: CR LF, CR or LF end a line, a final
// line break adds none, an empty file has none.
LinesResult readLinesResult(const std::string& path, std::size_t maxBytes);

// writeFileAtomic, but a missing folder is reported as such, where writeFileAtomic reports it as a
// missing file.
Status saveFile(const std::string& path, const std::string& bytes, FileAccess access = FileAccess::Shared);

} // namespace kuzbrik
