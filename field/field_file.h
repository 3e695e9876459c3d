// The field file of a task (.kzb): eight lines of eight 6-character cell groups, and the old
// format that gives the start cell in lines 9 and 10 instead of an 'A' cell.
#pragma once

#include "field/board.h"
#include "text/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

// Characters a field line must hold: eight groups of six.
inline constexpr int kCellGroupSize = 6;
inline constexpr int kFieldLineLength = kFieldSize * kCellGroupSize;

struct FieldFile {
    Grid cells;             // play cells 1..8 filled, border untouched, dx = dy = 0
    int startCount = 0;     // number of 'A' cells, at least 1 in a parsed file
    bool oldFormat = false; // the start cell came from lines 9 and 10
};

// Parses the decoded (UTF-8) text of a field file; positions count characters. A failure says what
// is wrong, naming the file and the line, as a phrase that follows the caller's lead-in, e.g.
// "в файле usl/T.kzb строка 3 короче 48 символов". Refuses short or
// missing lines, non-digit colour digits, a bad old-format start, the hidden-cell mark '/', and
// '9' cells that name none of the colours 1..4 or hold a digit outside 1..6. A wall mark 's' is
// kept; the instantiation turns it into a wall.
Result<FieldFile> parseFieldFile(std::string_view text, const std::string& displayName);

// The text of a field file in the current format for the play cells of `cells`: eight lines of
// eight groups, each the cell's code, its letter ("-" when it has none) and its four colour digits,
// lines ended by CR LF. A cell's letter is its first character; colours outside 0..9 are written 0.
std::string formatFieldFile(const Grid& cells);

// What keeps the cells from being written in Windows-1251, the only encoding the older program
// reads field files in: one message per letter cube whose letter has no place in it, the cell named
// as the board labels it (columns a..h, rows 1..8 from the bottom).
std::vector<std::string> fieldEncodingProblems(const Grid& cells);

// The bytes of the field file (formatFieldFile) in Windows-1251; fails with the first of the
// encoding problems.
Result<std::string> encodeFieldFile(const Grid& cells);

// Reads the file (UTF-8 or Windows-1251) and parses it.
Result<FieldFile> readFieldFile(const std::string& path, const std::string& displayName);

} // namespace kuzbrik
