// The hint password and its file podskazki/3-2-1.pds. Only the first line of the file counts. This
// system writes a salted Argon2id hash there (a PHC string, "$argon2id$..."); older files hold the
// password itself, every byte moved up by kTextShift, which is still read and replaced by a hash the
// first time the password is used.
#pragma once

#include "files/results.h"

#include <string>

namespace kuzbrik {

struct StoredPassword {
    enum Form {
        Missing, // no password file: no password is set yet, only the empty entry passes
        Shifted, // the old form; value holds the password's characters
        Hashed,  // value holds the PHC string
        Damaged, // the file holds neither form: nothing passes, and `damage` says so
    };
    Form form = Missing;
    std::string value;
    std::string damage{}; // for Damaged: the message that names the file and what is wrong
};

// podskazki/3-2-1.pds in the data folder, the folder and the file matched ignoring case.
std::string passwordFilePath(const std::string& dataDir);

// A missing file gives Missing without an error. A file that is there but cannot be read fails, and
// its value is a stored password that nothing matches: a broken file must not let every entry
// through. A file whose line is a broken hash, a hash far costlier than ours (it would take gigabytes
// and seconds per check), or bytes no one can type fails with Damaged as its value and its damage
// message as the error.
Result<StoredPassword> readPasswordFile(const std::string& path);

// True when the typed characters are the password. Shifted and Missing compare the characters;
// Hashed verifies the typed characters, taken as Windows-1251 bytes, against the PHC string.
bool checkPassword(const std::string& typedUtf8, const StoredPassword& stored);

// A new salted hash of the typed characters (Argon2id with libsodium's interactive limits, fresh
// random salt) as a PHC string.
Result<std::string> hashPassword(const std::string& typedUtf8);

// Writes the PHC string as the file's one line. The old file stays whole when the write fails.
Status writePasswordFile(const std::string& path, const std::string& phc);

struct PasswordCheck {
    bool accepted = false;
    std::string error; // the file could not be rewritten with the hash (the password was still right)
};

// checkPassword, and when a password in the old shifted form was right, the file is rewritten at
// once with its hash and `stored` becomes that hash; if the rewrite fails, `stored` and the file stay
// as they were and `error` says why.
PasswordCheck checkAndUpgradePassword(const std::string& path, const std::string& typedUtf8,
                                      StoredPassword& stored);

// Makes `stored` the hash of the new password and writes it to the file. `stored` holds the new
// password even when the write fails, so it works until the program ends.
Status changePassword(const std::string& path, const std::string& newUtf8, StoredPassword& stored);

} // namespace kuzbrik
