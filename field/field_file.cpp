#include "field/field_file.h"

#include "field/task_files.h"
#include "text/encoding.h"
#include "text/file_limits.h"
#include "text/lines.h"
#include "text/textfile.h"
#include "text/utf8.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

namespace kuzbrik {

namespace {

// The first old-format line: line 9 holds the start column, line 10 the start row.
constexpr int kOldStartLine = kFieldSize + 1;

// Holds the split lines and the display name by reference for the one parse; line numbers count
// from 1, as the messages do.
struct LineReader {
    std::vector<std::string> lines;
    const std::string& file;

    // The characters of a row that are used (the cell groups); a line past the end has none.
    std::vector<std::string> rowCharacters(int lineNumber) const {
        // Only the first 48 characters are split; the rest of the line is ignored.
        const auto index = static_cast<std::size_t>(lineNumber - 1);
        return index < lines.size() ? splitCharacters(lines[index], kFieldLineLength)
                                    : std::vector<std::string>{};
    }
    std::string at(int lineNumber) const {
        return "в файле " + file + " в строке " + std::to_string(lineNumber);
    }
};

std::optional<int> digitValue(const std::string& character) {
    // Only a one-byte ASCII digit counts; a multi-byte character is never a digit.
    if (character.size() == 1 && character[0] >= '0' && character[0] <= '9') {
        return character[0] - '0';
    }
    return std::nullopt;
}

// A '9' cell must offer at least one colour to choose and every quarter must have a colour.
Status checkUnknownColour(const TCell& cell, const LineReader& reader, int y, int x) {
    const std::string cube = reader.at(y) + " у кубика неизвестного цвета в столбце " + std::to_string(x);
    bool hasCandidate = false;
    // The quarters are checked in order and the first digit outside 1..6 is reported, 0 included.
    // 5 6 6 2 passes with candidate 2, while 5 5 6 6 fails for lacking any of 1..4.
    for (int i = 1; i <= 4; ++i) {
        const int digit = cell.colors[i];
        if (digit < 1 || digit > 6) {
            return Status::failure(cube + " цвет " + std::to_string(digit) + " вне пределов 1..6");
        }
        hasCandidate = hasCandidate || digit <= 4;
    }
    if (!hasCandidate) {
        return Status::failure(cube + " нет ни одного из цветов 1..4");
    }
    return Done{};
}

// Reads group x of a row into `cell`.
Status readGroup(const std::vector<std::string>& row, const LineReader& reader, int y, int x, TCell& cell) {
    // Group x starts at character (x - 1) * 6, which is 12 for x = 3: first the code, then the
    // letter, then four digits. readRow has already made sure all 48 characters exist.
    const auto first = static_cast<std::size_t>((x - 1) * kCellGroupSize);
    cell = TCell{};
    cell.kind = codePointOf(row[first]);
    // A marked hidden cell would be taken for a cell of the first region the instantiation marks, and
    // could become that region's gray cube. A marked wall does no harm: it blocks the marking like an
    // already marked wall and becomes a wall when the regions are done, so it is read as it stands.
    if (cell.kind == kMarkedHidden) {
        return Status::failure(reader.at(y) + " символ " + std::to_string(first + 1) + " («" + row[first] +
                               "») не может быть кодом клетки");
    }
    cell.letter = row[first + 1];
    // Digits are required for every kind of cell. Positions in messages count from 1, so the first
    // digit of group 1 is character 3.
    for (int i = 1; i <= 4; ++i) {
        const std::size_t position = first + 1 + static_cast<std::size_t>(i);
        const auto digit = digitValue(row[position]);
        if (!digit) {
            return Status::failure(reader.at(y) + " символ " + std::to_string(position + 1) + " («" +
                                   row[position] + "») не цифра");
        }
        cell.colors[i] = *digit;
    }
    return cell.kind == kUnknownColour ? checkUnknownColour(cell, reader, y, x) : Done{};
}

Status readRow(const LineReader& reader, int y, FieldFile& field) {
    // A missing line and a short one get different messages, and the first bad row ends the parse.
    if (static_cast<std::size_t>(y) > reader.lines.size()) {
        return Status::failure("в файле " + reader.file + " нет строки " + std::to_string(y));
    }
    const std::vector<std::string> row = reader.rowCharacters(y);
    if (row.size() < static_cast<std::size_t>(kFieldLineLength)) {
        return Status::failure("в файле " + reader.file + " строка " + std::to_string(y) + " короче " +
                               std::to_string(kFieldLineLength) + " символов");
    }
    for (int x = 1; x <= kFieldSize; ++x) {
        TCell& cell = field.cells[x][y];
        if (Status group = readGroup(row, reader, y, x, cell); !group.ok()) {
            return group;
        }
        if (cell.kind == kStart) {
            ++field.startCount;
        }
    }
    return Done{};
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
Result<int> readStartCoordinate(const LineReader& reader, int lineNumber, const char* what) {
    if (static_cast<std::size_t>(lineNumber) > reader.lines.size()) {
        return Result<int>::failure("в файле " + reader.file + " нет клетки старта: нет строки " +
                                    std::to_string(lineNumber));
    }
    const std::string& line = reader.lines[static_cast<std::size_t>(lineNumber - 1)];
    std::string_view number = trimBlanks(line);
    // from_chars accepts no '+', so one is dropped when digits follow it; a lone '+' stays and
    // fails as not a number.
    if (number.size() > 1 && number.front() == '+') {
        number.remove_prefix(1);
    }
    long long parsed = 0;
    const auto [end, status] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    const bool wholeNumber = !number.empty() && end == number.data() + number.size();
    // A number too long for long long still consumes all its digits and reports
    // result_out_of_range, so it is refused as out of range, not as a non-number. " 3 " gives 3,
    // "+9" and "-1" are out of range, and "3a" is not a number.
    if (!wholeNumber || (status != std::errc{} && status != std::errc::result_out_of_range)) {
        return Result<int>::failure(reader.at(lineNumber) + " вместо номера " + what + " старта стоит «" +
                                    line + "»");
    }
    if (status == std::errc::result_out_of_range || parsed < 1 || parsed > kFieldSize) {
        return Result<int>::failure(reader.at(lineNumber) + " номер " + what + " старта " +
                                    std::string(number) + " вне пределов 1.." + std::to_string(kFieldSize));
    }
    return static_cast<int>(parsed);
}

Status readOldFormatStart(const LineReader& reader, FieldFile& field) {
    const Result<int> x = readStartCoordinate(reader, kOldStartLine, "столбца");
    if (!x.ok()) {
        return Status::failure(x.error());
    }
    const Result<int> y = readStartCoordinate(reader, kOldStartLine + 1, "строки");
    if (!y.ok()) {
        return Status::failure(y.error());
    }
    // The coordinate cell becomes the start whatever code it had, and the field then counts
    // exactly one start.
    field.cells[x.value()][y.value()].kind = kStart;
    field.startCount = 1;
    field.oldFormat = true;
    return Done{};
}

} // namespace

Result<FieldFile> parseFieldFile(std::string_view text, const std::string& displayName) {
    const LineReader reader{splitLines(text), displayName};
    FieldFile field;
    for (int y = 1; y <= kFieldSize; ++y) {
        if (const Status row = readRow(reader, y, field); !row.ok()) {
            return Result<FieldFile>::failure(row.error());
        }
    }
    if (field.startCount == 0) {
        if (const Status start = readOldFormatStart(reader, field); !start.ok()) {
            return Result<FieldFile>::failure(start.error());
        }
    }
    return field;
}

Result<FieldFile> readFieldFile(const std::string& path, const std::string& displayName) {
    // The size cap applies before any parsing, and read errors are worded with displayName.
    const FileResult file = readTextFile(path, kMaxFieldFileBytes);
    if (!file.ok()) {
        return Result<FieldFile>::failure(describeReadFailure(displayName, file.error()));
    }
    return parseFieldFile(file.value(), displayName);
}

std::string formatFieldFile(const Grid& cells) {
    std::string text;
    // Rows outer and columns inner, so line y holds row y in the order parseFieldFile reads it.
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

std::vector<std::string> fieldEncodingProblems(const Grid& cells) {
    std::vector<std::string> problems;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const std::vector<std::string> letter = splitCharacters(cells[x][y].letter);
            // Every play cell's first letter is checked, whatever its kind; an empty letter is
            // skipped because it is written as "-".
            if (!letter.empty() && !utf8ToCp1251(letter.front())) {
                // Cells are named as the board labels them: x = 3, y = 2 gives "c7", since grid
                // row 1 is the top row, labelled 8.
                const std::string place =
                    std::string(1, static_cast<char>('a' + x - 1)) + std::to_string(kFieldSize + 1 - y);
                problems.push_back("буква «" + letter.front() + "» на клетке " + place +
                                   " не записывается в файл поля: её нет в кодировке Windows-1251");
            }
        }
    }
    return problems;
}

Result<std::string> encodeFieldFile(const Grid& cells) {
    const std::vector<std::string> problems = fieldEncodingProblems(cells);
    if (!problems.empty()) {
        return Result<std::string>::failure(problems.front());
    }
    std::optional<std::string> bytes = utf8ToCp1251(formatFieldFile(cells));
    // The letters already fit, and the digits, dashes and line ends are ASCII, so this failure can
    // come only from a cell code outside Windows-1251.
    if (!bytes) {
        return Result<std::string>::failure("поле не записывается в кодировке Windows-1251");
    }
    return std::move(*bytes);
}

} // namespace kuzbrik
