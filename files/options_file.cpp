/*
 * Reads and writes the two speed settings. readOptionsFile splits the text into lines, and
 * offeredOr takes the first integer of each line, keeping it only when the matching kMoveSpeeds or
 * kExecSpeeds array lists it. writeOptionsFile writes both values back as decimal lines, so a file
 * it wrote reads back to the same values.
 */
#include "files/options_file.h"

#include "files/paths.h"
#include "text/file_limits.h"
#include "text/lines.h"
#include "text/textfile.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace kuzbrik {
namespace {

// The integer at the start of a line after blanks, with an optional sign, as a reader of numbers
// takes it; nothing when there is none or it does not fit.
std::optional<int> firstInteger(std::string_view line) {
    // Only spaces and tabs are skipped. An empty line, or a line of blanks only, gives nothing.
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view number = line.substr(start);
    // from_chars accepts a leading '-' but not '+', so the '+' is removed by hand: "+7" reads as
    // 7.
    if (number.starts_with('+')) {
        number.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Text after the digits is allowed: "7 fast" gives 7. A number too large for int makes
    // from_chars report an error, and so gives nothing.
    if (error != std::errc() || end == number.data()) {
        return std::nullopt;
    }
    return value;
}

int offeredOr(const std::vector<std::string>& lines, std::size_t index, const std::array<int, 5>& offered,
              int fallback) {
    const std::optional<int> value = index < lines.size() ? firstInteger(lines[index]) : std::nullopt;
    if (!value || std::find(offered.begin(), offered.end(), *value) == offered.end()) {
        return fallback;
    }
    return *value;
}

} // namespace

std::string optionsFilePath(const std::string& dataDir) {
    return *dataPath(dataDir, {"kuzbrik.opt"});
}

Result<SpeedOptions> readOptionsFile(const std::string& path) {
    const SpeedOptions defaults;
    const FileResult file = readTextFile(path, kMaxSettingsFileBytes);
    if (!file.ok()) {
        if (isMissing(path)) {
            return defaults;
        }
        // The failure still carries the defaults as its value.
        return Result<SpeedOptions>::failure(file.error(), defaults);
    }
    const std::vector<std::string> lines = splitLines(file.value());
    return SpeedOptions{offeredOr(lines, 0, kMoveSpeeds, defaults.moveSpeed),
                        offeredOr(lines, 1, kExecSpeeds, defaults.execSpeed)};
}

Status writeOptionsFile(const std::string& path, const SpeedOptions& options) {
    return saveFile(path,
                    std::to_string(options.moveSpeed) + "\r\n" + std::to_string(options.execSpeed) + "\r\n");
}

} // namespace kuzbrik
