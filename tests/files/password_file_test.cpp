/*
 * Tests the teacher's password file. readPasswordFile sorts the first line into one of four forms.
 * A line starting with an argon2 prefix is Hashed, a missing file is Missing, and a line that
 * cannot be trusted is Damaged. Any other line is Shifted: the old form, whose bytes are lowered
 * by kTextShift and converted from Windows-1251 to UTF-8. checkPassword compares typed text
 * against any form. checkAndUpgradePassword also replaces a Shifted file with its argon2id hash
 * once the right password is entered. hashPassword and changePassword produce that hash through
 * libsodium over the Windows-1251 bytes of the typed text.
 */
#include "files/password_file.h"

#include "files/paths.h"
#include "temp_folder.h"
#include "text/encoding.h"
#include "text/shift.h"

#include <gtest/gtest.h>
#include <sodium.h>

namespace kuzbrik::testing {
namespace {

// "Ключ7" as Windows-1251 bytes, and the same moved up by the text shift: the old file form.
const std::string kKeyCp1251 = "\xCA\xEB\xFE\xF7"
                               "7";
const std::string kKey = "Ключ7";

// Raises each byte by kTextShift modulo 256, the same way the old file form was stored; the
// unsigned char cast keeps high bytes from going negative.
std::string shiftedForm(const std::string& cp1251) {
    std::string bytes = cp1251;
    for (char& c : bytes) {
        c = static_cast<char>((static_cast<unsigned char>(c) + kTextShift) % 256);
    }
    return bytes;
}

bool holds(const std::string& haystack, const std::string& needle) {
    return haystack.find(needle) != std::string::npos;
}

TEST(PasswordFile, ReadsTheFormOfTheFirstLine) {
    // A well-formed argon2id string whose cost parameters the reader accepts.
    const std::string phc = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ$aGFzaGhhc2g";
    struct Case {
        const char* name;
        std::string bytes;
        StoredPassword::Form form;
        std::string value;
    };
    // The empty file counts as the empty Shifted password, unlike a missing file. A line with an
    // unknown hash scheme is not Hashed but is lowered and converted like any old-form line.
    const Case cases[] = {
        {"shifted, no line end", shiftedForm(kKeyCp1251), StoredPassword::Shifted, kKey},
        {"shifted, further lines ignored", shiftedForm(kKeyCp1251) + "\r\nxyz", StoredPassword::Shifted,
         kKey},
        {"empty file: the empty password", "", StoredPassword::Shifted, ""},
        {"argon2id", phc + "\r\n", StoredPassword::Hashed, phc},
        {"argon2i", "$argon2i$v=19$m=4096,t=3,p=1$c2FsdA$aGFzaA", StoredPassword::Hashed,
         "$argon2i$v=19$m=4096,t=3,p=1$c2FsdA$aGFzaA"},
        {"an unknown hash is the old form", "{md5}x", StoredPassword::Shifted,
         cp1251ToUtf8(unshiftText("{md5}x"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        const Result<StoredPassword> read = readPasswordFile(folder.write("3-2-1.pds", c.bytes));
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read.value().form, c.form);
        EXPECT_EQ(read.value().value, c.value);
    }
}

// A damaged file used to give only "Неверный пароль"; a hash of enormous cost took gigabytes and
// seconds at every check. Both say that the file is damaged and name it, and nothing passes.
TEST(PasswordFile, DamagedFileIsNamedAndLetsNothingThrough) {
    const std::string good = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ$aGFzaGhhc2g";
    const std::string broken = "строка шифра испорчена";
    const std::string costly = "шифр требует слишком много памяти или времени";
    const std::string binary = "в нём не пароль, а посторонние байты";
    // The broken cases are truncated or malformed argon2id strings: no hash part, a character
    // outside the salt's alphabet, a parameter missing or added, a memory figure too long for an
    // integer. The costly ones are well-formed, but their memory or pass count is far above the
    // 65536 and 2 of the good string. The binary cases lower to control bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"$argon2id$", broken},
        {"$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHQ", broken},
        {"$argon2id$v=19$m=65536,t=2,p=1$c2Fsd!NhbHQ$aGFzaGhhc2g", broken},
        {"$argon2id$v=19$m=65536,t=2$c2FsdHNhbHQ$aGFzaGhhc2g", broken},
        {"$argon2id$v=19$m=65536,t=2,p=1,x=1$c2FsdHNhbHQ$aGFzaGhhc2g", broken},
        {"$argon2id$v=19$m=99999999999999999999,t=2,p=1$c2FsdHNhbHQ$aGFzaGhhc2g", broken},
        {"$argon2id$v=19$m=4194304,t=2,p=1$c2FsdHNhbHQ$aGFzaGhhc2g", costly},
        {"$argon2id$v=19$m=65536,t=1000,p=1$c2FsdHNhbHQ$aGFzaGhhc2g", costly},
        {shiftedForm(std::string("\x01\x02\x00\x1b", 4)), binary},
        {"$md5$x", binary}, // "$" is a control character once unshifted: nobody typed this
    };
    for (const auto& [line, reason] : cases) {
        SCOPED_TRACE(line);
        testing::TempFolder folder;
        const std::string path = folder.write("podskazki/3-2-1.pds", line + "\r\n");
        const Result<StoredPassword> read = readPasswordFile(path);
        EXPECT_FALSE(read.ok());
        // The damage field carries the same message as the error, so either can be shown.
        EXPECT_EQ(read.error(), "Файл пароля " + path + " повреждён: " + reason);
        EXPECT_EQ(read.value().form, StoredPassword::Damaged);
        EXPECT_EQ(read.value().damage, read.error());
        // A Damaged password accepts nothing, not even the empty text.
        EXPECT_FALSE(checkPassword("", read.value()));
        StoredPassword stored = read.value();
        EXPECT_FALSE(checkAndUpgradePassword(path, "", stored).accepted);
        // Checking a damaged file never rewrites it.
        EXPECT_EQ(testing::TempFolder::read(path), line + "\r\n") << "the damaged file stays for the teacher";
    }
    testing::TempFolder folder;
    // A good hash with the cost of the other cases' first strings reads back fine, so the costly
    // cases fail on their raised parameters alone.
    EXPECT_TRUE(readPasswordFile(folder.write("3-2-1.pds", good)).ok()) << "our own cost is fine";
}

TEST(PasswordFile, MissingFileMeansNoPasswordYet) {
    testing::TempFolder folder;
    const std::string path = passwordFilePath(folder.path());
    // The password file lives under "podskazki" as "3-2-1.pds".
    EXPECT_EQ(path, folder.at("podskazki/3-2-1.pds"));
    const Result<StoredPassword> read = readPasswordFile(path);
    EXPECT_TRUE(read.ok());
    EXPECT_TRUE(read.error().empty());
    // Missing accepts only the empty text, unlike Damaged or an unreadable file.
    EXPECT_EQ(read.value().form, StoredPassword::Missing);
    EXPECT_TRUE(checkPassword("", read.value()));
    EXPECT_FALSE(checkPassword("a", read.value()));

    StoredPassword stored = read.value();
    // Accepting the empty text for Missing writes nothing and leaves the form Missing.
    const PasswordCheck check = checkAndUpgradePassword(path, "", stored);
    EXPECT_TRUE(check.accepted);
    EXPECT_EQ(stored.form, StoredPassword::Missing);
    EXPECT_TRUE(isMissing(path)) << "no file is made for a password nobody set";
}

TEST(PasswordFile, UnreadableFileLetsNothingThrough) {
    testing::TempFolder folder;
    // A directory under the file name makes reading fail.
    folder.write("podskazki/3-2-1.pds/inside", "x");
    const Result<StoredPassword> read = readPasswordFile(passwordFilePath(folder.path()));
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(holds(read.error(), "3-2-1.pds")) << read.error();
    // The value returned with the failure rejects both the empty text and the real key.
    EXPECT_FALSE(checkPassword("", read.value()));
    EXPECT_FALSE(checkPassword(kKey, read.value()));
}

TEST(PasswordFile, ShiftedFormComparesCharactersExactly) {
    // Shifted compares the stored UTF-8 text exactly: a different case, a prefix or an extension
    // is rejected.
    const StoredPassword stored{StoredPassword::Shifted, kKey};
    const std::pair<std::string, bool> cases[] = {
        {kKey, true}, {"ключ7", false}, {"Ключ", false}, {"Ключ77", false}, {"", false},
    };
    for (const auto& [typed, accepted] : cases) {
        EXPECT_EQ(checkPassword(typed, stored), accepted) << typed;
    }
}

TEST(PasswordFile, HashIsArgon2idOverWindows1251Bytes) {
    // Hashing first converts the typed UTF-8 text to Windows-1251. This is checked directly with
    // libsodium's crypto_pwhash_str_verify, which returns 0 on a match.
    const Result<std::string> hash = hashPassword(kKey);
    ASSERT_TRUE(hash.ok()) << hash.error();
    EXPECT_TRUE(hash.value().starts_with("$argon2id$")) << hash.value();
    EXPECT_FALSE(holds(hash.value(), kKey));
    EXPECT_EQ(crypto_pwhash_str_verify(hash.value().c_str(), kKeyCp1251.data(), kKeyCp1251.size()), 0)
        << "the typed characters are hashed as their Windows-1251 bytes";

    const StoredPassword stored{StoredPassword::Hashed, hash.value()};
    EXPECT_TRUE(checkPassword(kKey, stored));
    EXPECT_FALSE(checkPassword("ключ7", stored));
    EXPECT_FALSE(checkPassword("", stored));
    // Two hashes of the same key differ because each call draws a new salt.
    EXPECT_NE(hashPassword(kKey).value(), hash.value()) << "every hash has a fresh salt";
}

TEST(PasswordFile, ShiftedPasswordIsReplacedByItsHashOnFirstUse) {
    testing::TempFolder folder;
    const std::string path = folder.write("podskazki/3-2-1.pds", shiftedForm(kKeyCp1251));
    StoredPassword stored = readPasswordFile(path).value();
    ASSERT_EQ(stored.form, StoredPassword::Shifted);

    // A wrong entry is rejected and leaves both the file and the Shifted form untouched.
    EXPECT_FALSE(checkAndUpgradePassword(path, "ключ7", stored).accepted);
    EXPECT_EQ(testing::TempFolder::read(path), shiftedForm(kKeyCp1251)) << "a wrong entry changes nothing";

    // A right entry is accepted, the file is rewritten with the hash, and the caller's stored
    // value switches to Hashed in place.
    const PasswordCheck check = checkAndUpgradePassword(path, kKey, stored);
    EXPECT_TRUE(check.accepted);
    EXPECT_TRUE(check.error.empty()) << check.error;
    EXPECT_EQ(stored.form, StoredPassword::Hashed);

    const std::string file = testing::TempFolder::read(path);
    EXPECT_TRUE(file.starts_with("$argon2id$")) << file;
    EXPECT_EQ(file, stored.value + "\r\n") << "one line, the hash";
    // Neither the typed text, its Windows-1251 bytes nor the shifted form may remain in the file.
    for (const std::string& secret : {kKey, kKeyCp1251, shiftedForm(kKeyCp1251)}) {
        EXPECT_FALSE(holds(file, secret));
    }
    EXPECT_EQ(folder.entryCount("podskazki"), 1u) << "no temporary left behind";

    const Result<StoredPassword> reread = readPasswordFile(path);
    EXPECT_EQ(reread.value().form, StoredPassword::Hashed);
    EXPECT_TRUE(checkPassword(kKey, reread.value())) << "the password still passes after a restart";

    // A password already Hashed is only checked.
    EXPECT_TRUE(checkAndUpgradePassword(path, kKey, stored).accepted);
    EXPECT_EQ(testing::TempFolder::read(path), file) << "a hashed password is not rewritten";
}

TEST(PasswordFile, FailedRehashKeepsTheOldFormAndHidesThePassword) {
    testing::TempFolder folder;
    // The directory "taken" makes the rewrite fail.
    folder.write("taken/inside", "x");
    StoredPassword stored{StoredPassword::Shifted, kKey};
    // The right password is still accepted. The error names the path but never the password, and
    // the stored value stays Shifted with the plain key, so later checks compare against it as
    // before.
    const PasswordCheck check = checkAndUpgradePassword(folder.at("taken"), kKey, stored);
    EXPECT_TRUE(check.accepted) << "the password was right";
    EXPECT_TRUE(holds(check.error, "taken")) << check.error;
    EXPECT_FALSE(holds(check.error, kKey));
    EXPECT_EQ(stored.form, StoredPassword::Shifted);
    EXPECT_EQ(stored.value, kKey);
}

TEST(PasswordFile, ChangeWritesTheNewHash) {
    testing::TempFolder folder;
    const std::string path = passwordFilePath(folder.path());
    std::filesystem::create_directories(folder.at("podskazki"));
    // A default StoredPassword is enough; changePassword fills it in.
    StoredPassword stored;
    // changePassword hashes the new text, writes it, and updates stored to the Hashed form.
    ASSERT_TRUE(changePassword(path, "Новый1", stored).ok());
    EXPECT_EQ(stored.form, StoredPassword::Hashed);
    const Result<StoredPassword> read = readPasswordFile(path);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().value, stored.value);
    EXPECT_TRUE(checkPassword("Новый1", read.value()));
    EXPECT_FALSE(checkPassword("", read.value()));

    // A missing parent folder makes the write fail. The error leaves out the new password, yet
    // stored already holds its hash.
    const Status failed = changePassword(folder.at("missing/3-2-1.pds"), "Другой2", stored);
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(holds(failed.error(), "Другой2"));
    EXPECT_TRUE(checkPassword("Другой2", stored)) << "the new password works until the program ends";
}

} // namespace
} // namespace kuzbrik::testing
