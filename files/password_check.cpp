/*
 * Checks, hashes and upgrades the hint password with libsodium. checkPassword chooses by form:
 * Damaged never matches, Hashed goes through crypto_pwhash_str_verify, and the other forms compare
 * the characters directly. checkAndUpgradePassword replaces a correct Shifted password with its
 * hash, writing the file before it changes stored. changePassword changes stored first and writes
 * afterwards. Each byte copy of the password is zeroed once it has been hashed or checked.
 */
#include "files/password_file.h"

#include "text/encoding.h"

#include <sodium.h>

namespace kuzbrik {
namespace {

// sodium_init is idempotent and thread-safe, so every use may call it.
bool sodiumReady() {
    return sodium_init() >= 0;
}

// The bytes that are hashed: the characters in Windows-1251, as the password always was stored.
// Characters outside it cannot be typed into a password field; should one arrive anyway, its UTF-8
// bytes are used, the same for hashing and for checking.
std::string passwordBytes(const std::string& typedUtf8) {
    return utf8ToCp1251(typedUtf8).value_or(typedUtf8);
}

void wipe(std::string& secret) {
    sodium_memzero(secret.data(), secret.size());
}

bool sameCharacters(const std::string& a, const std::string& b) {
    // The sizes are compared first because sodium_memcmp compares a single length. Its comparison
    // of the content does not stop early at the first difference.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool verifyHash(const std::string& typedUtf8, const std::string& phc) {
    // An empty PHC, which readPasswordFile gives for a file it cannot read, fails without the
    // library being called.
    if (phc.empty() || !sodiumReady()) {
        return false;
    }
    std::string bytes = passwordBytes(typedUtf8);
    const bool match = crypto_pwhash_str_verify(phc.c_str(), bytes.data(), bytes.size()) == 0;
    wipe(bytes);
    return match;
}

} // namespace

bool checkPassword(const std::string& typedUtf8, const StoredPassword& stored) {
    if (stored.form == StoredPassword::Damaged) {
        return false;
    }
    if (stored.form == StoredPassword::Hashed) {
        return verifyHash(typedUtf8, stored.value);
    }
    // Missing and Shifted both end up here. A Missing password has an empty value, so only an
    // empty entry matches it.
    return sameCharacters(typedUtf8, stored.value);
}

Result<std::string> hashPassword(const std::string& typedUtf8) {
    if (!sodiumReady()) {
        return Result<std::string>::failure(
            "Не удалось зашифровать пароль: не запустилась библиотека шифрования");
    }
    // crypto_pwhash_str writes a NUL-terminated string into this buffer, so std::string(phc) below
    // stops at its end.
    char phc[crypto_pwhash_STRBYTES];
    std::string bytes = passwordBytes(typedUtf8);
    const int failed = crypto_pwhash_str(phc, bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                         crypto_pwhash_MEMLIMIT_INTERACTIVE);
    wipe(bytes);
    if (failed != 0) {
        return Result<std::string>::failure("Не удалось зашифровать пароль: не хватает памяти");
    }
    return std::string(phc);
}

PasswordCheck checkAndUpgradePassword(const std::string& path, const std::string& typedUtf8,
                                      StoredPassword& stored) {
    if (!checkPassword(typedUtf8, stored)) {
        return {false, {}};
    }
    // Only the Shifted form is upgraded. A correct Hashed or Missing entry is accepted as it is.
    if (stored.form != StoredPassword::Shifted) {
        return {true, {}};
    }
    const Result<std::string> hash = hashPassword(typedUtf8);
    if (!hash.ok()) {
        // A failed hash or write still accepts the entry. stored keeps the old form, so the
        // upgrade is tried again at the next correct entry.
        return {true, hash.error()};
    }
    const Status written = writePasswordFile(path, hash.value());
    if (!written.ok()) {
        return {true, written.error()};
    }
    // stored changes only after the file holds the hash, so the two stay in agreement.
    wipe(stored.value);
    stored = {StoredPassword::Hashed, hash.value()};
    return {true, {}};
}

Status changePassword(const std::string& path, const std::string& newUtf8, StoredPassword& stored) {
    const Result<std::string> hash = hashPassword(newUtf8);
    if (!hash.ok()) {
        return Status::failure(hash.error());
    }
    // Here stored changes before the write, so a failed write leaves the new password in effect
    // for this run but not in the file.
    wipe(stored.value);
    stored = {StoredPassword::Hashed, hash.value()};
    return writePasswordFile(path, hash.value());
}

} // namespace kuzbrik
