#include "files/password_file.h"

#include "files/first_line.h"
#include "files/paths.h"
#include "text/encoding.h"
#include "text/file_limits.h"
#include "text/shift.h"
#include "text/textfile.h"

#include <sodium.h>

#include <optional>
#include <string_view>
#include <vector>

namespace kuzbrik {
namespace {

// The hash functions that crypto_pwhash_str_verify knows; a line starting otherwise is the old form.
bool isSupportedPhc(std::string_view line) {
    return line.starts_with(crypto_pwhash_argon2id_STRPREFIX) ||
           line.starts_with(crypto_pwhash_argon2i_STRPREFIX);
}

// The costliest hash we check: four times our own memory, a few times our passes. A hash written
// with more would take gigabytes and seconds at every check, so it is taken as damage.
constexpr unsigned long long kMaxMemoryKiB = 4 * crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024;
constexpr unsigned long long kMaxPasses = 10;

std::vector<std::string_view> fields(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// "name=digits" with the name expected, as a number; nothing otherwise.
std::optional<unsigned long long> parameter(std::string_view text, std::string_view name) {
    if (!text.starts_with(name) || text.size() <= name.size() + 1 || text[name.size()] != '=' ||
        text.size() > name.size() + 11) {
        return std::nullopt;
    }
    unsigned long long value = 0;
    for (char c : text.substr(name.size() + 1)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

bool isBase64(std::string_view text) {
    return !text.empty() &&
           text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/") ==
               std::string_view::npos;
}

// Whether a PHC line ("$argon2id$v=19$m=65536,t=2,p=1$salt$hash") can be checked, and if not, why.
Status checkPhc(std::string_view line) {
    const std::vector<std::string_view> parts = fields(line, '$');
    if (parts.size() != 6 || parts[2] != "v=19" || !isBase64(parts[4]) || !isBase64(parts[5])) {
        return Status::failure("строка шифра испорчена");
    }
    const std::vector<std::string_view> costs = fields(parts[3], ',');
    const auto memory = costs.size() == 3 ? parameter(costs[0], "m") : std::nullopt;
    const auto passes = costs.size() == 3 ? parameter(costs[1], "t") : std::nullopt;
    const auto lanes = costs.size() == 3 ? parameter(costs[2], "p") : std::nullopt;
    if (!memory || !passes || !lanes || *lanes != 1 || *passes == 0) {
        return Status::failure("строка шифра испорчена");
    }
    if (*memory > kMaxMemoryKiB || *passes > kMaxPasses) {
        return Status::failure("шифр требует слишком много памяти или времени");
    }
    return Done{};
}

// A password in the old form was typed, so it holds no control characters.
bool isTypeable(std::string_view bytes) {
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

StoredPassword damaged(const std::string& path, const std::string& reason) {
    StoredPassword stored{StoredPassword::Damaged, {}, {}};
    stored.damage = "Файл пароля " + path + " повреждён: " + reason;
    return stored;
}

StoredPassword fromFirstLine(std::string_view line, const std::string& path) {
    if (isSupportedPhc(line)) {
        const Status phc = checkPhc(line);
        return phc.ok() ? StoredPassword{StoredPassword::Hashed, std::string(line), {}}
                        : damaged(path, phc.error());
    }
    std::string bytes = unshiftText(line);
    if (!isTypeable(bytes)) {
        sodium_memzero(bytes.data(), bytes.size());
        return damaged(path, "в нём не пароль, а посторонние байты");
    }
    StoredPassword stored{StoredPassword::Shifted, cp1251ToUtf8(bytes), {}};
    sodium_memzero(bytes.data(), bytes.size());
    return stored;
}

} // namespace

std::string passwordFilePath(const std::string& dataDir) {
    return *dataPath(dataDir, {"podskazki", "3-2-1.pds"});
}

Result<StoredPassword> readPasswordFile(const std::string& path) {
    FileResult file = readFileBytes(path, kMaxSettingsFileBytes);
    if (!file.ok()) {
        if (isMissing(path)) {
            return StoredPassword{StoredPassword::Missing, {}};
        }
        // An empty hash verifies nothing, so no entry passes until the file can be read again.
        return Result<StoredPassword>::failure(file.error(), {StoredPassword::Hashed, {}, {}});
    }
    StoredPassword stored = fromFirstLine(firstLine(file.value()), path);
    sodium_memzero(file.value().data(), file.value().size());
    if (stored.form == StoredPassword::Damaged) {
        return Result<StoredPassword>::failure(stored.damage, stored);
    }
    return stored;
}

Status writePasswordFile(const std::string& path, const std::string& phc) {
    // Not readable by others, whatever the umask: a hash can still be attacked offline.
    return saveFile(path, phc + "\r\n", FileAccess::Private);
}

} // namespace kuzbrik
