// What the file operations of this folder return: the data when `ok`, otherwise a Russian message
// in `error` that names the file and the reason.
#pragma once

#include "text/textfile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kuzbrik {

struct LinesResult {
    bool ok = false;
    std::vector<std::string> lines;
    std::string error;
};

struct WriteResult {
    bool ok = false;
    std::string error;
};

// The file's text (UTF-8 or Windows-1251) split into lines: CR LF, CR or LF end a line, a final
// line break adds none, an empty file has none.
LinesResult readLinesResult(const std::string& path, std::size_t maxBytes);

// The outcome of writeFileAtomic as a WriteResult. writeFileAtomic reports a missing folder as a
// missing file; the message here says that the folder is missing.
WriteResult writeFileResult(const std::string& path, const std::string& bytes,
                            FileAccess access = FileAccess::Shared);

} // namespace kuzbrik
