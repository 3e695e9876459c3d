#include "files/password_file.h"

#include "files/first_line.h"
#include "files/paths.h"
#include "text/encoding.h"
#include "text/file_limits.h"
#include "text/shift.h"
#include "text/textfile.h"

#include <sodium.h>

namespace kuzbrik {
namespace {

// The hash functions that crypto_pwhash_str_verify knows; a line starting otherwise is the old form.
bool isSupportedPhc(std::string_view line) {
    return line.starts_with(crypto_pwhash_argon2id_STRPREFIX) ||
           line.starts_with(crypto_pwhash_argon2i_STRPREFIX);
}

StoredPassword fromFirstLine(std::string_view line) {
    if (isSupportedPhc(line)) {
        return {StoredPassword::Hashed, std::string(line)};
    }
    std::string bytes = unshiftText(line);
    StoredPassword stored{StoredPassword::Shifted, cp1251ToUtf8(bytes)};
    sodium_memzero(bytes.data(), bytes.size());
    return stored;
}

} // namespace

std::string passwordFilePath(const std::string& dataDir) {
    return *dataPath(dataDir, {"podskazki", "3-2-1.pds"});
}

PasswordFileResult readPasswordFile(const std::string& path) {
    FileResult file = readFileBytes(path, kMaxSettingsFileBytes);
    if (!file.ok) {
        if (isMissing(path)) {
            return {true, {StoredPassword::Missing, {}}, {}};
        }
        // An empty hash verifies nothing, so no entry passes until the file can be read again.
        return {false, {StoredPassword::Hashed, {}}, file.error};
    }
    PasswordFileResult result{true, fromFirstLine(firstLine(file.text)), {}};
    sodium_memzero(file.text.data(), file.text.size());
    return result;
}

WriteResult writePasswordFile(const std::string& path, const std::string& phc) {
    // Not readable by others, whatever the umask: a hash can still be attacked offline.
    return writeFileResult(path, phc + "\r\n", FileAccess::Private);
}

} // namespace kuzbrik
