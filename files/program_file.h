// Program files: the editor's text saved and loaded whole.
#pragma once

#include "files/results.h"

#include <string>
#include <vector>

namespace kuzbrik {

// The lines of a program file. The file may be UTF-8 or Windows-1251 and use CR LF, CR or LF; a final
// line break adds no line and an empty file has none.
LinesResult readProgramFile(const std::string& path);

// Writes the lines with CR LF between them and none after the last, in Windows-1251 unless a character
// does not fit there (then the whole file is UTF-8, so nothing is lost). The old file stays whole when
// the write fails.
Status writeProgramFile(const std::string& path, const std::vector<std::string>& lines);

// A name typed without an extension gets ".prg"; any other name (and an empty one) stays as typed.
std::string withDefaultExtension(const std::string& name);

} // namespace kuzbrik
