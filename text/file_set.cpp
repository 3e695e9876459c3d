/*
 * Saves several files as one set through a journal kept in a given folder, and recovers sets whose
 * saving process died. writeFileSet checks every target first. It then writes a pending journal
 * that lists each hidden .part temporary with its expected size and its target, both relative to
 * the folder. Next it writes the temporaries, renames the journal to committed, renames each
 * temporary over its target and removes the journal. recoverFileSets scans the folder and skips
 * journals whose owner may still be running (ownerIsGone). It removes the temporaries of pending
 * journals and completes committed ones through finishSaved. Everything before the journal's
 * rename must stay undoable, and everything after it must stay finishable.
 */
#include "text/file_set.h"

#include "text/file_helpers.h"
#include "text/textfile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace kuzbrik {
namespace {

using namespace file_helpers;

// A journal's name is this prefix, then the process id, a dash and random letters, with
// kPendingSuffix until the temporaries are on disk and kCommittedSuffix after; recoverFileSets
// reads the process id straight after the prefix.
constexpr std::string_view kJournalPrefix = ".kuzbrik-set-";
constexpr std::string_view kPendingSuffix = ".pending";
constexpr std::string_view kCommittedSuffix = ".journal";
constexpr std::string_view kPartSuffix = ".part";
// A text without this first line gives a journal with no entries, and one without kLastLine is
// never finished.
constexpr std::string_view kFirstLine = "kuzbrik file set";
constexpr std::string_view kLastLine = "end";
// No save takes this long: a journal this old is left over, whoever wrote it.
constexpr std::time_t kAbandonedAfterSeconds = 3600;

// One file of a set. finishSaved compares size with the temporary's size on disk to tell a whole
// temporary from a cut one.
struct Entry {
    std::string temporary; // full paths
    std::string target;
    long long size = 0;
};

// What parseJournal reads back. host and pid are judged by ownerIsGone, and complete is set only
// once the kLastLine line was read.
struct Journal {
    std::string host;
    long pid = 0;
    std::vector<Entry> entries;
    bool complete = false; // the last line was there
};

// The buffer's last byte is never written, so even a name cut to 255 bytes stays terminated; a
// failed call gives "?".
std::string hostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        return "?";
    }
    return name;
}

// Names in the journal: a tab, a line break or a backslash in a file name must not break its lines.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        // The backslash is doubled so that unescaped can tell an escape from a real backslash: x\y
        // is written as x\\y, and a tab as a backslash then t.
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The inverse of escaped: a backslash before t, n or r gives that control character, and before
// anything else gives that character, so two give one. A backslash at the very end is kept.
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// Paths are written relative to the journal's folder, so a folder moved or mounted elsewhere after a
// killed save still recovers; nothing when the path is not inside it.
std::optional<std::string> relativeTo(const std::string& folder, const std::string& path) {
    const std::string lead = folder.ends_with('/') ? folder : folder + "/";
    // Because lead ends with a slash, the folder itself and a look-alike such as /a/bc for folder
    // /a/b are both refused.
    if (!path.starts_with(lead) || path.size() == lead.size()) {
        return std::nullopt;
    }
    return path.substr(lead.size());
}

// Builds kFirstLine, the host and pid lines, one tab-separated file line per entry (size,
// temporary, target) and kLastLine. Every entry's paths must lie inside folder, since relativeTo's
// result is used directly.
std::string journalText(const std::string& folder, const std::vector<Entry>& entries) {
    std::string text = std::string(kFirstLine) + "\nhost " + escaped(hostName()) + "\npid " +
                       std::to_string(::getpid()) + "\n";
    for (const Entry& entry : entries) {
        text += "file\t" + std::to_string(entry.size) + "\t" + escaped(*relativeTo(folder, entry.temporary)) +
                "\t" + escaped(*relativeTo(folder, entry.target)) + "\n";
    }
    return text + std::string(kLastLine) + "\n";
}

// n tabs give n+1 fields, empty ones included, so "file", size, temporary and target make four; an
// unescaped tab in a name would add a field and the line would be dropped.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    fields.push_back(line);
    return fields;
}

// A journal may only rename a hidden ".part" file of ours over the file it is named after, in the
// same folder inside the journal's: a damaged or planted line never names another file.
bool isSafeEntry(const std::string& temporary, const std::string& target) {
    // Refuses an empty or absolute target, any ".." component, and a temporary whose folder
    // differs from the target's.
    if (target.empty() || target.starts_with('/') || target == ".." || target.starts_with("../") ||
        target.find("/../") != std::string::npos || target.ends_with("/..") ||
        folderOf(temporary) != folderOf(target)) {
        return false;
    }
    const std::string base = baseNameOf(target);
    const std::string part = baseNameOf(temporary);
    // For target docs/T.kzb the temporary must be named docs/.T.kzb.kuzbrik-...part.
    const std::string lead = "." + base + ".kuzbrik-";
    return !base.empty() && base != "." && base != ".." && part.starts_with(lead) &&
           part.ends_with(kPartSuffix);
}

// Reads the complete lines of a journal; a line cut off by a kill is not taken.
Journal parseJournal(const std::string& folder, std::string_view text) {
    Journal journal;
    std::size_t lineNumber = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        ++lineNumber;
        // A wrong first line gives an empty, incomplete journal: a pending one then removes
        // nothing but itself, and finishSaved reports a committed one as damaged.
        if (lineNumber == 1 && line != kFirstLine) {
            return journal;
        }
        if (line.starts_with("host ")) {
            journal.host = unescaped(line.substr(5));
        } else if (line.starts_with("pid ")) {
            // atol gives 0 for a damaged number, and recoverFileSets then takes the pid from the
            // journal's name.
            journal.pid = std::atol(std::string(line.substr(4)).c_str());
        } else if (line == kLastLine) {
            journal.complete = true;
        } else if (const std::vector<std::string_view> fields = fieldsOf(line);
                   fields.size() == 4 && fields[0] == "file") {
            const std::string temporary = unescaped(fields[2]);
            const std::string target = unescaped(fields[3]);
            // Unsafe entries are dropped, so recovery can only rename our .part files onto their
            // own targets. Kept paths are made full by joining them to folder.
            if (isSafeEntry(temporary, target)) {
                journal.entries.push_back({folder + "/" + temporary, folder + "/" + target,
                                           std::atoll(std::string(fields[1]).c_str())});
            }
        }
    }
    return journal;
}

// Writes a new file completely and flushes it to disk; 0, or the errno of the failure.
int writeNewFile(const std::string& path, std::string_view bytes, const struct stat* keepModeOf) {
    // O_EXCL fails with EEXIST when the name is taken, so an existing file is never written into
    // here; writeFileSet relies on that error.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    // Only the low twelve mode bits of the old file are passed on, and none for a file that had no
    // predecessor.
    return fillNewFile(
        fd, bytes, keepModeOf != nullptr ? std::optional<mode_t>(keepModeOf->st_mode & 07777) : std::nullopt);
}

// Unlinks each temporary, then the journal, ignoring errors, so a temporary never created or
// already renamed costs nothing. Because the journal goes last, a kill midway still leaves a
// record for recovery.
void removeAll(const std::vector<Entry>& entries, const std::string& journal) {
    for (const Entry& entry : entries) {
        ::unlink(entry.temporary.c_str());
    }
    ::unlink(journal.c_str());
}

Status notWritten(const std::string& displayName, const std::string& reason) {
    return Status::failure("файл " + displayName + " не записан: " + reason);
}

// Each distinct target folder is synced once, so the renames into it reach the disk.
void syncFolders(const std::vector<Entry>& entries) {
    std::set<std::string> folders;
    for (const Entry& entry : entries) {
        folders.insert(folderOf(entry.target));
    }
    for (const std::string& folder : folders) {
        syncFolder(folder);
    }
}

// lstat does not follow links, so a symbolic link at a temporary's name counts as missing.
bool isRegular(const std::string& path, struct stat& info) {
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A journal whose save may still be running is not touched.
bool ownerIsGone(const Journal& journal, std::time_t age) {
    // Past the hour, age alone decides. Otherwise only a journal from this machine with a positive
    // pid is judged: signal 0 only checks that the process exists, and only ESRCH counts as gone.
    if (age > kAbandonedAfterSeconds) {
        return true;
    }
    if (journal.host != hostName() || journal.pid <= 0) {
        return false;
    }
    return ::kill(static_cast<pid_t>(journal.pid), 0) != 0 && errno == ESRCH;
}

// Renames what is left of a saved set into place; when a temporary is not what the journal says
// and nothing was renamed yet, the set is undone instead.
Status finishSaved(const Journal& journal, const std::string& path) {
    // Without its last line the entry list may be cut short, so nothing is renamed.
    if (!journal.complete) {
        return Status::failure("журнал " + path + " повреждён");
    }
    bool allThere = true;
    bool allWhole = true;
    // A missing temporary is taken as already renamed, and a present one of another size as not
    // written whole.
    for (const Entry& entry : journal.entries) {
        struct stat info {};
        if (!isRegular(entry.temporary, info)) {
            allThere = false;
        } else if (info.st_size != entry.size) {
            allWhole = false;
        }
    }
    // All present and whole, or some missing and the rest whole, is finished. A wrong size with
    // none missing means no rename happened, so the set is undone. A wrong size with some missing
    // is reported, and the files and journal are left as they are.
    if (!allWhole) {
        if (!allThere) {
            return Status::failure("журнал " + path + ": часть файлов уже заменена, а другие повреждены");
        }
        removeAll(journal.entries, path);
        return Done{};
    }
    std::string failures;
    // Temporaries already gone are skipped, so a later run continues where a partial one stopped;
    // after any failure the journal stays.
    for (const Entry& entry : journal.entries) {
        struct stat info {};
        if (isRegular(entry.temporary, info) &&
            ::rename(entry.temporary.c_str(), entry.target.c_str()) != 0) {
            failures += (failures.empty() ? "" : "; ") + entry.target + ": " + describeFileError(errno);
        }
    }
    if (!failures.empty()) {
        return Status::failure("не удалось завершить сохранение: " + failures);
    }
    // Folders are synced before the journal is removed, so the renames are on disk before the
    // record that would finish them disappears.
    syncFolders(journal.entries);
    ::unlink(path.c_str());
    return Done{};
}

} // namespace

// Every check runs before anything is written, so a refused target returns with the disk
// untouched. One id, made of the pid, a dash and six random letters, names the journal and every
// temporary: pid 4242 gives .kuzbrik-set-4242-<letters>.pending.
Status writeFileSet(const std::string& journalFolder, const std::vector<FileInSet>& files) {
    const std::string id = std::to_string(::getpid()) + "-" + randomLetters(6);
    std::vector<Entry> entries;
    std::vector<struct stat> olds(files.size());
    std::vector<bool> exists(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileInSet& file = files[i];
        if (!relativeTo(journalFolder, file.path)) {
            return notWritten(file.displayName, "файл лежит вне папки " + journalFolder);
        }
        // stat follows links. The old mode kept for a replaced file comes from here, and a missing
        // file gets none.
        exists[i] = ::stat(file.path.c_str(), &olds[i]) == 0;
        if (exists[i]) {
            if (const std::string reason = replaceRefusal(file.path, olds[i]); !reason.empty()) {
                return notWritten(file.displayName, reason);
            }
        }
        const std::string temporary = temporaryBeside(file.path, id, kPartSuffix);
        entries.push_back({temporary, file.path, static_cast<long long>(file.bytes.size())});
    }
    const std::string journalName = std::string(kJournalPrefix) + id;
    const std::string pending = journalFolder + "/" + journalName + std::string(kPendingSuffix);
    const std::string committed = journalFolder + "/" + journalName + std::string(kCommittedSuffix);
    // The journal is on disk and its folder synced before any temporary exists, so a kill never
    // leaves temporaries that no journal names.
    if (const int error = writeNewFile(pending, journalText(journalFolder, entries), nullptr); error != 0) {
        ::unlink(pending.c_str());
        return notWritten(journalName + std::string(kPendingSuffix), describeFileError(error));
    }
    syncFolder(journalFolder);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const int error =
                writeNewFile(entries[i].temporary, files[i].bytes, exists[i] ? &olds[i] : nullptr);
            error != 0) {
            // A name that someone else's file held is not ours to remove.
            entries.resize(error == EEXIST ? i : i + 1);
            // With i = 2, EEXIST leaves temporaries 0 and 1 to remove, and any other error 0 to 2;
            // the pending journal goes last.
            removeAll(entries, pending);
            return notWritten(files[i].displayName, describeFileError(error));
        }
    }
    // If this rename fails, the journal is still pending, so removing it with the temporaries
    // leaves every old file unchanged.
    if (::rename(pending.c_str(), committed.c_str()) != 0) {
        const int error = errno;
        removeAll(entries, pending);
        return notWritten(journalName + std::string(kCommittedSuffix), describeFileError(error));
    }
    // Synced so that the committed name is on disk before any target is replaced.
    syncFolder(journalFolder);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (::rename(entries[i].temporary.c_str(), entries[i].target.c_str()) != 0) {
            const int error = errno;
            // When the first rename fails, no target has changed yet, so the whole set can still
            // be undone; after a later failure, undoing would mix old and new files.
            if (i == 0) {
                removeAll(entries, committed);
            }
            // Otherwise the journal stays, and the next start finishes the set.
            return notWritten(files[i].displayName, describeFileError(error));
        }
    }
    // Target folders are synced before the journal goes, and the journal folder after, so recovery
    // never finds a journal removed while its renames are not yet on disk.
    syncFolders(entries);
    ::unlink(committed.c_str());
    syncFolder(journalFolder);
    // removeStaleTemporaries matches only names ending in .tmp, so .part files of other sets are
    // left to recoverFileSets.
    std::set<std::string> folders;
    for (const Entry& entry : entries) {
        folders.insert(folderOf(entry.target));
    }
    for (const std::string& folder : folders) {
        removeStaleTemporaries(folder);
    }
    return Done{};
}

Status recoverFileSets(const std::string& journalFolder) {
    // A folder that cannot be opened is taken to hold no journals.
    DIR* dir = ::opendir(journalFolder.c_str());
    if (dir == nullptr) {
        return Done{};
    }
    // Names are collected and the directory closed before any journal is acted on, so the unlinks
    // do not run during readdir.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.starts_with(kJournalPrefix) &&
            (name.ends_with(kPendingSuffix) || name.ends_with(kCommittedSuffix))) {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    std::string failures;
    bool touched = false; // a folder that no journal was finished or removed in needs no sync
    for (const std::string& name : names) {
        const std::string path = journalFolder + "/" + name;
        struct stat info {};
        // Journals over 1 << 20 bytes (1 MiB), non-regular ones and unreadable ones are skipped
        // and stay for a later start.
        const FileResult text = readFileBytes(path, 1 << 20);
        if (!isRegular(path, info) || !text.ok()) {
            continue;
        }
        Journal journal = parseJournal(journalFolder, text.value());
        // A journal cut off before its owner's lines lists no file yet; its name tells the process.
        if (journal.pid <= 0) {
            // atol stops at the dash, so .kuzbrik-set-4242-abcdef.pending gives 4242.
            journal.pid = std::atol(name.c_str() + kJournalPrefix.size());
        }
        // A missing host is taken as this machine, so the pid check can apply.
        if (journal.host.empty()) {
            journal.host = hostName();
        }
        // Age comes from the journal's modification time, so a recent journal written on another
        // machine waits until the hour has passed.
        if (!ownerIsGone(journal, std::time(nullptr) - info.st_mtime)) {
            continue;
        }
        touched = true;
        // A pending journal never counted as saved, so its listed temporaries and the journal are
        // removed and the old files stand.
        if (name.ends_with(kPendingSuffix)) {
            removeAll(journal.entries, path);
        } else if (const Status finished = finishSaved(journal, path); !finished.ok()) {
            // Failures of several journals are joined with semicolons into one message, and the
            // remaining journals are still processed.
            failures += (failures.empty() ? "" : "; ") + finished.error();
        }
    }
    if (touched) {
        syncFolder(journalFolder);
    }
    if (!failures.empty()) {
        return Status::failure("Прерванное сохранение в папке " + journalFolder +
                               " не восстановлено: " + failures);
    }
    return Done{};
}

} // namespace kuzbrik
