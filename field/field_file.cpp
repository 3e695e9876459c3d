#include "field/field_file.h"

#include "field/characters.h"
#include "field/task_files.h"
#include "text/file_limits.h"
#include "text/lines.h"
#include "text/textfile.h"

#include <charconv>
#include <optional>
#include <vector>

namespace kuzbrik {

namespace {

// The first old-format line: line 9 holds the start column, line 10 the start row.
constexpr int kOldStartLine = kFieldSize + 1;

struct LineReader {
    std::vector<std::string> lines;
    const std::string& file;

    // The characters of a row that are used (the cell groups); a line past the end has none.
    std::vector<std::string> rowCharacters(int lineNumber) const {
        const auto index = static_cast<std::size_t>(lineNumber - 1);
        return index < lines.size() ? splitCharacters(lines[index], kFieldLineLength)
                                    : std::vector<std::string>{};
    }
    std::string at(int lineNumber) const {
        return "в файле " + file + " в строке " + std::to_string(lineNumber);
    }
};

std::optional<int> digitValue(const std::string& character) {
    if (character.size() == 1 && character[0] >= '0' && character[0] <= '9') {
        return character[0] - '0';
    }
    return std::nullopt;
}

// A '9' cell must offer at least one colour to choose and every quarter must have a colour.
std::string checkUnknownColour(const TCell& cell, const LineReader& reader, int y, int x) {
    const std::string cube = reader.at(y) + " у кубика неизвестного цвета в столбце " + std::to_string(x);
    bool hasCandidate = false;
    for (int i = 1; i <= 4; ++i) {
        const int digit = cell.colors[i];
        if (digit < 1 || digit > 6) {
            return cube + " цвет " + std::to_string(digit) + " вне пределов 1..6";
        }
        hasCandidate = hasCandidate || digit <= 4;
    }
    return hasCandidate ? std::string{} : cube + " нет ни одного из цветов 1..4";
}

// Reads group x of a row into `cell`; returns the error or an empty string.
std::string readGroup(const std::vector<std::string>& row, const LineReader& reader, int y, int x,
                      TCell& cell) {
    const auto first = static_cast<std::size_t>((x - 1) * kCellGroupSize);
    cell = TCell{};
    cell.kind = codePointOf(row[first]);
    // A marked hidden cell would be taken for a cell of the first region the instantiation marks, and
    // could become that region's gray cube. A marked wall does no harm: it blocks the marking like an
    // already marked wall and becomes a wall when the regions are done, so it is read as it stands.
    if (cell.kind == kMarkedHidden) {
        return reader.at(y) + " символ " + std::to_string(first + 1) + " («" + row[first] +
               "») не может быть кодом клетки";
    }
    cell.letter = row[first + 1];
    for (int i = 1; i <= 4; ++i) {
        const std::size_t position = first + 1 + static_cast<std::size_t>(i);
        const auto digit = digitValue(row[position]);
        if (!digit) {
            return reader.at(y) + " символ " + std::to_string(position + 1) + " («" + row[position] +
                   "») не цифра";
        }
        cell.colors[i] = *digit;
    }
    return cell.kind == kUnknownColour ? checkUnknownColour(cell, reader, y, x) : std::string{};
}

std::string readRow(const LineReader& reader, int y, FieldFile& field) {
    if (static_cast<std::size_t>(y) > reader.lines.size()) {
        return "в файле " + reader.file + " нет строки " + std::to_string(y);
    }
    const std::vector<std::string> row = reader.rowCharacters(y);
    if (row.size() < static_cast<std::size_t>(kFieldLineLength)) {
        return "в файле " + reader.file + " строка " + std::to_string(y) + " короче " +
               std::to_string(kFieldLineLength) + " символов";
    }
    for (int x = 1; x <= kFieldSize; ++x) {
        TCell& cell = field.cells[x][y];
        if (std::string error = readGroup(row, reader, y, x, cell); !error.empty()) {
            return error;
        }
        if (cell.kind == kStart) {
            ++field.startCount;
        }
    }
    return {};
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// One start coordinate of the old format, 1..8.
std::string readStartCoordinate(const LineReader& reader, int lineNumber, const char* what, int& value) {
    if (static_cast<std::size_t>(lineNumber) > reader.lines.size()) {
        return "в файле " + reader.file + " нет клетки старта: нет строки " + std::to_string(lineNumber);
    }
    const std::string& line = reader.lines[static_cast<std::size_t>(lineNumber - 1)];
    std::string_view number = trimBlanks(line);
    if (number.size() > 1 && number.front() == '+') {
        number.remove_prefix(1);
    }
    long long parsed = 0;
    const auto [end, status] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    const bool wholeNumber = !number.empty() && end == number.data() + number.size();
    if (!wholeNumber || (status != std::errc{} && status != std::errc::result_out_of_range)) {
        return reader.at(lineNumber) + " вместо номера " + what + " старта стоит «" + line + "»";
    }
    if (status == std::errc::result_out_of_range || parsed < 1 || parsed > kFieldSize) {
        return reader.at(lineNumber) + " номер " + what + " старта " + std::string(number) +
               " вне пределов 1.." + std::to_string(kFieldSize);
    }
    value = static_cast<int>(parsed);
    return {};
}

std::string readOldFormatStart(const LineReader& reader, FieldFile& field) {
    int x = 0;
    int y = 0;
    if (std::string error = readStartCoordinate(reader, kOldStartLine, "столбца", x); !error.empty()) {
        return error;
    }
    if (std::string error = readStartCoordinate(reader, kOldStartLine + 1, "строки", y); !error.empty()) {
        return error;
    }
    field.cells[x][y].kind = kStart;
    field.startCount = 1;
    field.oldFormat = true;
    return {};
}

// Built field by field: clang 14 crashes on a braced initialiser of this nested aggregate.
FieldFileResult failed(std::string error) {
    FieldFileResult result;
    result.error = std::move(error);
    return result;
}

} // namespace

FieldFileResult parseFieldFile(std::string_view text, const std::string& displayName) {
    const LineReader reader{splitLines(text), displayName};
    FieldFileResult result;
    result.ok = true;
    for (int y = 1; y <= kFieldSize; ++y) {
        if (std::string error = readRow(reader, y, result.field); !error.empty()) {
            return failed(std::move(error));
        }
    }
    if (result.field.startCount == 0) {
        if (std::string error = readOldFormatStart(reader, result.field); !error.empty()) {
            return failed(std::move(error));
        }
    }
    return result;
}

FieldFileResult readFieldFile(const std::string& path, const std::string& displayName) {
    const FileResult file = readTextFile(path, kMaxFieldFileBytes);
    if (!file.ok()) {
        return failed(describeReadFailure(displayName, file.error()));
    }
    return parseFieldFile(file.value(), displayName);
}

std::string formatFieldFile(const Grid& cells) {
    std::string text;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const TCell& cell = cells[x][y];
            text += utf8Of(cell.kind);
            const std::vector<std::string> letter = splitCharacters(cell.letter);
            text += letter.empty() ? std::string("-") : letter.front();
            for (int i = 1; i <= 4; ++i) {
                const int digit = cell.colors[i];
                text += static_cast<char>('0' + (digit >= 0 && digit <= 9 ? digit : 0));
            }
        }
        text += "\r\n";
    }
    return text;
}

} // namespace kuzbrik
