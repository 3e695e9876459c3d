// The text of a hand-in file: written and read back.
#include "classroom/hand_in.h"

#include "classroom/class_file.h"
#include "text/encoding.h"
#include "text/file_limits.h"
#include "text/lines.h"
#include "text/textfile.h"
#include "text/utf8.h"

#include <charconv>
#include <ctime>
#include <map>
#include <optional>

namespace kuzbrik::classroom {
namespace {

// handInText writes this first, and HeaderReader::read refuses a text whose first line differs.
constexpr const char* kFirstLine = "kuzbrik hand-in 1";
// Bounds "hints", so the cast to int in readFields stays in range.
constexpr long long kMaxHints = 1'000'000;
constexpr long long kMaxVariants = 1'000'000'000'000'000'000LL;

// A line break would end the file's line early; a blank stands for each. Other characters stay.
// Bytes that are not UTF-8 are taken one character each, so that the file always reads back.
std::string oneLine(const std::string& text) {
    // Invalid bytes are decoded and encoded again, since parseHandIn refuses a file that is not
    // UTF-8. '\n' and '\r' never occur inside a longer UTF-8 character, so replacing them byte by
    // byte cuts no character.
    std::string line = isValidUtf8(text) ? text : encodeUtf8(decodeUtf8(text));
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return line;
}

// Takes the whole string as a number from 0 to max, else nothing: "12" gives 12, "12 " gives
// nothing as from_chars stops at the blank, and "-3" gives nothing as it is negative.
std::optional<long long> number(const std::string& text, long long max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end || value < 0 || value > max) {
        return std::nullopt;
    }
    return value;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "YYYY-MM-DDTHH:MM:SSZ"
bool isHandInTime(const std::string& text) {
    // A '0' stands for any digit and every other position for itself: "2026-12-15T09:41:07Z"
    // matches, "2026-12-15 09:41:07Z" does not.
    static constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
    if (text.size() != kShape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kShape[i] == '0' ? !isDigit(text[i]) : text[i] != kShape[i]) {
            return false;
        }
    }
    return true;
}

// read() fills a map from the header, and value() then answers readFields and parseHandIn, so read
// must come first. fail and failAt name the file in each error.
class HeaderReader {
public:
    explicit HeaderReader(std::string path) : path_(std::move(path)) {}

    Result<HandIn> fail(const std::string& why) const {
        return Result<HandIn>::failure("Файл сдачи " + path_ + " повреждён: " + why);
    }
    // Counted from 1: read passes next + 1, as lines[0] is the file's first line.
    Result<HandIn> failAt(std::size_t line, const std::string& why) const {
        return fail("строка " + std::to_string(line) + ": " + why);
    }

    // Reads the header lines up to the blank line; gives the index of the first program line.
    std::optional<Result<HandIn>> read(const std::vector<std::string>& lines, std::size_t& next) {
        if (lines.empty() || lines.front() != kFirstLine) {
            return fail("нет строки «" + std::string(kFirstLine) + "»");
        }
        // Stops at the first empty line. A key is everything before the first colon, so a value
        // may hold colons.
        for (next = 1; next < lines.size() && !lines[next].empty(); ++next) {
            const std::size_t colon = lines[next].find(':');
            if (colon == std::string::npos) {
                return failAt(next + 1, "нет двоеточия после названия строки");
            }
            const std::string key = lines[next].substr(0, colon);
            // emplace keeps the first value and reports a repeat, so a key given twice refuses the
            // file. Unknown keys are stored but never asked for.
            if (!values_.emplace(key, valueAfterColon(lines[next], colon)).second) {
                return failAt(next + 1, "строка «" + key + "» повторена");
            }
        }
        // No blank line means no program part; handInText writes one even for an empty program.
        if (next == lines.size()) {
            return fail("нет пустой строки перед программой");
        }
        ++next;
        // No value means success; a returned Result is an error the caller passes on, as with
        // readNumber and readFields.
        return std::nullopt;
    }

    const std::string* value(const std::string& key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second;
    }

private:
    std::string path_;
    std::map<std::string, std::string> values_;
};

// The number of the header line `key`: a missing or bad one is an error.
std::optional<Result<HandIn>> readNumber(const HeaderReader& header, const std::string& key, long long max,
                                         long long& into) {
    const std::string* text = header.value(key);
    if (text == nullptr) {
        return header.fail("нет строки «" + key + "»");
    }
    const std::optional<long long> value = number(*text, max);
    if (!value) {
        return header.fail("в строке «" + key + "» не число от 0 до " + std::to_string(max) + ": «" + *text +
                           "»");
    }
    into = *value;
    return std::nullopt;
}

std::optional<Result<HandIn>> readFields(const HeaderReader& header, HandIn& handIn) {
    // The required keys are checked first, so the dereferences below never meet nullptr.
    for (const char* key : {"task", "pupil", "time"}) {
        if (header.value(key) == nullptr) {
            return header.fail("нет строки «" + std::string(key) + "»");
        }
    }
    handIn.task = *header.value("task");
    handIn.pupil.login = *header.value("pupil");
    handIn.time = *header.value("time");
    if (const std::string* name = header.value("name")) {
        handIn.pupil.displayName = *name;
    }
    if (handIn.task.empty()) {
        return header.fail("не названа задача");
    }
    if (!isValidPupilName(handIn.pupil.login)) {
        return header.fail("недопустимое имя ученика «" + handIn.pupil.login + "»");
    }
    if (!isHandInTime(handIn.time)) {
        return header.fail("время «" + handIn.time + "» не в виде ГГГГ-ММ-ДДTЧЧ:ММ:ССZ");
    }
    // Narrowed to int only after readNumber has bounded it by kMaxHints.
    long long hints = 0;
    if (auto failed = readNumber(header, "hints", kMaxHints, hints)) {
        return failed;
    }
    if (auto failed = readNumber(header, "passed", kMaxVariants, handIn.passed)) {
        return failed;
    }
    if (auto failed = readNumber(header, "total", kMaxVariants, handIn.total)) {
        return failed;
    }
    handIn.hintsWatched = static_cast<int>(hints);
    // 8 passed of 8 is accepted; 9 of 8 is refused.
    if (handIn.passed > handIn.total) {
        return header.fail("решённых вариантов (" + std::to_string(handIn.passed) + ") больше, чем всех (" +
                           std::to_string(handIn.total) + ")");
    }
    return std::nullopt;
}

} // namespace

// Whole seconds in UTC, in the shape isHandInTime checks, so this time reads back.
std::string handInTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// name is left out when empty, which readFields allows; lines is program.size(), which parseHandIn
// checks against the lines it finds.
std::string handInText(const HandIn& handIn) {
    std::string text = std::string(kFirstLine) + "\n";
    text += "task: " + oneLine(handIn.task) + "\n";
    text += "pupil: " + oneLine(handIn.pupil.login) + "\n";
    if (!handIn.pupil.displayName.empty()) {
        text += "name: " + oneLine(handIn.pupil.displayName) + "\n";
    }
    text += "time: " + oneLine(handIn.time) + "\n";
    text += "hints: " + std::to_string(handIn.hintsWatched) + "\n";
    text += "passed: " + std::to_string(handIn.passed) + "\n";
    text += "total: " + std::to_string(handIn.total) + "\n";
    text += "lines: " + std::to_string(handIn.program.size()) + "\n";
    text += "\n";
    for (const std::string& line : handIn.program) {
        text += oneLine(line) + "\n";
    }
    return text;
}

Result<HandIn> parseHandIn(const std::string& text, const std::string& path) {
    HeaderReader header(path);
    if (!isValidUtf8(text)) {
        return header.fail("текст не в кодировке UTF-8");
    }
    // handInText ends every line with '\n', so text without a final one is taken for a cut-off
    // write.
    if (text.empty() || text.back() != '\n') {
        return header.fail("файл оборван");
    }
    const std::vector<std::string> lines = splitLines(text);
    std::size_t next = 0;
    if (auto failed = header.read(lines, next)) {
        return *failed;
    }
    HandIn handIn;
    handIn.file = path;
    if (auto failed = readFields(header, handIn)) {
        return *failed;
    }
    handIn.program.assign(lines.begin() + static_cast<std::ptrdiff_t>(next), lines.end());
    // When present, lines must equal the count found: "lines: 12" over 11 program lines fails, and
    // a non-number gives nothing, which equals no size.
    if (const std::string* count = header.value("lines")) {
        if (number(*count, kMaxVariants) != static_cast<long long>(handIn.program.size())) {
            return header.fail("в программе " + std::to_string(handIn.program.size()) +
                               " строк, а в заголовке «" + *count + "»");
        }
    }
    return handIn;
}

Result<HandIn> readHandIn(const std::string& path) {
    // A failure of readFileBytes is passed on with its own message, not as a damaged hand-in.
    const FileResult bytes = readFileBytes(path, kMaxProgramFileBytes + kMiB);
    if (!bytes.ok()) {
        return Result<HandIn>::failure(bytes.error());
    }
    return parseHandIn(bytes.value(), path);
}

} // namespace kuzbrik::classroom
