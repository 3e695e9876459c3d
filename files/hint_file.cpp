/*
 * Builds, reads and writes hint files. hintFilePath refuses every name that checkHintName rejects,
 * so the password and footer files in the same folder are never taken for hints. readHintFile
 * unshifts the bytes, keeps them up to the last CR, decodes them and splits at each CR.
 * encodeHintFile goes the other way, and writeHintFile saves its bytes through saveFile.
 */
#include "files/hint_file.h"

#include "files/paths.h"
#include "text/encoding.h"
#include "text/file_limits.h"
#include "text/shift.h"
#include "text/textfile.h"

namespace kuzbrik {
namespace {

// Splits at every CR; what follows the last CR belongs to no line.
std::vector<std::string> linesEndedByCr(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Example: "a\rb\rc" gives "a" and "b". start moves past each CR, so "c" after the last CR is
    // never emitted, while "\r\r" gives two empty lines.
    for (std::size_t end = text.find('\r'); end != std::string_view::npos; end = text.find('\r', start)) {
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The files of the hint folder that are not hints, by the task name their hint would have.
struct ReservedName {
    const char* taskName;
    const char* what;
};
constexpr ReservedName kReservedNames[] = {
    {"3-2-1", "файлом пароля"},
    {"2-3-1", "файлом нижней строки окна"},
};

const ReservedName* reservedName(const std::string& taskName) {
    for (const ReservedName& reserved : kReservedNames) {
        if (taskName == reserved.taskName) {
            return &reserved;
        }
    }
    return nullptr;
}

} // namespace

Status checkHintName(const std::string& taskName) {
    if (const ReservedName* reserved = reservedName(taskName)) {
        return Status::failure("у задачи \"" + taskName + "\" подсказка совпала бы с " + reserved->what +
                               " podskazki/" + taskName + ".pds");
    }
    // The string needs its explicit size 2, because a plain "/\0" literal would stop at the NUL
    // and only '/' would be searched for.
    if (taskName.empty() || taskName.find_first_of(std::string("/\0", 2)) != std::string::npos) {
        return Status::failure("у задачи \"" + taskName + "\" нет имени, годного для файла");
    }
    return Done{};
}

std::optional<std::string> hintFilePath(const std::string& dataDir, const std::string& taskName) {
    // This check runs before dataPath, which would accept "3-2-1" as a plain name and return the
    // password file's path.
    if (!checkHintName(taskName).ok()) {
        return std::nullopt;
    }
    return dataPath(dataDir, {"podskazki", taskName + ".pds"});
}

LinesResult readHintFile(const std::string& path) {
    const FileResult file = readFileBytes(path, kMaxProgramFileBytes);
    if (!file.ok()) {
        return LinesResult::failure(file.error());
    }
    const std::string bytes = unshiftBytes(file.value(), kHintShift);
    // The encoding is judged on the lines only: the dropped tail may be a cut-off character.
    const std::size_t lastCr = bytes.rfind('\r');
    // keptSize counts the last CR too, and with no CR it is 0. Example: bytes "ab\rc" keep "ab\r"
    // and give the single line "ab".
    const std::size_t keptSize = lastCr == std::string::npos ? 0 : lastCr + 1;
    const std::string_view kept = std::string_view(bytes).substr(0, keptSize);
    return linesEndedByCr(decodeFileText(kept));
}

std::string encodeHintFile(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        // Every line gets its CR, the last one too, so reading the file back gives the same lines.
        // An empty vector gives an empty file.
        text += '\r';
    }
    // Encoding comes first and shifting second, the reverse of readHintFile, which unshifts before
    // decoding.
    return shiftBytes(encodeFileText(text), kHintShift);
}

Status writeHintFile(const std::string& path, const std::vector<std::string>& lines) {
    return saveFile(path, encodeHintFile(lines));
}

} // namespace kuzbrik
