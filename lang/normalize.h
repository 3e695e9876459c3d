// The clean-up of one run-listing line: comments blanked, surplus blanks removed.
#pragma once

#include <string>
#include <string_view>

namespace kuzbrik {

// The line as the listing keeps it: its words (as the line reader finds them) one blank apart, comments
// and surplus blanks removed. inComment carries an open comment over to the next line.
std::string normalizeLine(std::string_view line, bool& inComment);
// The same clean-up done on the line itself, without a second buffer.
void normalizeLineInPlace(std::string& line, bool& inComment);

// The line without its leading blanks.
std::string_view withoutLeadingBlanks(std::string_view line);

} // namespace kuzbrik
