// Writing a hand-in into the pupil's folder, and finding the hand-ins there.
#include "classroom/hand_in.h"

#include "classroom/class_file.h"
#include "text/encoding.h"
#include "text/file_helpers.h"
#include "text/textfile.h"
#include "text/utf8.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace kuzbrik::classroom {
namespace {

namespace fh = file_helpers;

constexpr std::string_view kHandInExtension = ".сдача";
constexpr mode_t kHandInMode = 0640;
constexpr std::size_t kMaxTaskPartBytes = 80;
constexpr std::size_t kMaxHostPartBytes = 32;
constexpr std::size_t kRandomPartLength = 8;
constexpr int kNameAttempts = 100;
// A temporary file of a hand-in is left over by a killed write when it is this old: no write takes
// so long. Its process id does not tell, since it may be another machine's.
constexpr std::time_t kAbandonedAfterSeconds = 3600;

// The task's name as a part of a file name: characters that a share's file system (SMB too) refuses
// or a shell trips over become '_', and a long name is cut on a character's border.
std::string taskPart(const std::string& task) {
    std::string part;
    for (std::size_t at = 0; at < task.size();) {
        const std::size_t length = std::max<std::size_t>(utf8CharacterAt(task, at), 1);
        if (part.size() + length > kMaxTaskPartBytes) {
            break;
        }
        const auto byte = static_cast<unsigned char>(task[at]);
        const bool plain = length > 1
                               ? utf8CharacterAt(task, at) != 0
                               : byte > 0x20 && byte < 0x7F &&
                                     std::string_view("/\\:*?\"<>|").find(task[at]) == std::string_view::npos;
        part += plain ? task.substr(at, length) : "_";
        at += length;
    }
    return part;
}

std::string hostPart() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    std::string part;
    for (const char* c = name; *c != '\0' && part.size() < kMaxHostPartBytes; ++c) {
        const bool kept = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
        if (kept) {
            part += *c;
        }
    }
    return part.empty() ? "host" : part;
}

// "20261215T094107.123456789Z": sorts as the times do, to the nanosecond.
std::string timePart() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::tm utc{};
    ::gmtime_r(&now.tv_sec, &utc);
    char text[48];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%09ldZ", static_cast<long>(now.tv_nsec));
    return text;
}

// "<time>.<task>.<host>-<pid>-<random>.сдача": names sort by the time of writing, and no two writes
// (on one machine or on two) meet on one name.
std::string handInName(const std::string& task) {
    return timePart() + "." + taskPart(task) + "." + hostPart() + "-" + std::to_string(::getpid()) + "-" +
           fh::randomLetters(kRandomPartLength) + std::string(kHandInExtension);
}

bool linkUnsupported(int error) {
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// Puts the written temporary file in place under a new name. 0, or the errno of the failure.
int placeUnderNewName(const std::string& folder, const std::string& task, const std::string& temporary,
                      std::string& placed) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        placed = folder + "/" + handInName(task);
        if (::link(temporary.c_str(), placed.c_str()) == 0) {
            ::unlink(temporary.c_str());
            return 0;
        }
        const int error = errno;
        if (error == EEXIST) {
            continue;
        }
        if (!linkUnsupported(error)) {
            return error;
        }
        // A share without hard links: the name is new, so a rename overwrites nothing.
        if (exists(placed)) {
            continue;
        }
        return ::rename(temporary.c_str(), placed.c_str()) == 0 ? 0 : errno;
    }
    return EEXIST;
}

// Temporary files of hand-ins whose writing was killed, once they are surely abandoned.
void removeAbandonedTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info {};
        const std::string path = folder + "/" + name;
        if (name.size() > 1 && name.front() == '.' && name.find(kHandInExtension) != std::string::npos &&
            isStaleTemporaryName(name, kAbandonedAfterSeconds + 1) && ::lstat(path.c_str(), &info) == 0 &&
            S_ISREG(info.st_mode) && now - info.st_mtime > kAbandonedAfterSeconds) {
            ::unlink(path.c_str());
        }
    }
    ::closedir(dir);
}

Result<std::string> writeFailure(const std::string& folder, int error) {
    return Result<std::string>::failure("Не удалось сдать программу в папку " + folder + ": " +
                                        describeFileError(error));
}

bool isHandInName(const std::string& name) {
    return name.size() > kHandInExtension.size() && name.front() != '.' && name.ends_with(kHandInExtension);
}

} // namespace

Result<std::string> writeHandIn(const ClassFolder& folder, HandIn handIn) {
    if (handIn.task.empty() || !fitsOnLine(handIn.task) || !isValidUtf8(handIn.task)) {
        return Result<std::string>::failure("Недопустимое имя задачи «" + handIn.task + "»");
    }
    const Result<std::string> joined = joinClass(folder, handIn.pupil.login);
    if (!joined.ok()) {
        return joined;
    }
    const std::string& own = joined.value();
    handIn.pupil.displayName = cleanDisplayName(handIn.pupil.displayName);
    if (handIn.time.empty()) {
        handIn.time = handInTimeNow();
    }
    const std::string temporary = fh::temporaryBeside(
        own + "/" + handInName(handIn.task), std::to_string(::getpid()) + "-" + fh::randomLetters(6), ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kHandInMode);
    if (fd < 0) {
        return writeFailure(own, errno);
    }
    if (const int error = fh::fillNewFile(fd, handInText(handIn), kHandInMode); error != 0) {
        ::unlink(temporary.c_str());
        return writeFailure(own, error);
    }
    giveToFolderOwner(temporary, own);
    std::string placed;
    if (const int error = placeUnderNewName(own, handIn.task, temporary, placed); error != 0) {
        ::unlink(temporary.c_str());
        return writeFailure(own, error);
    }
    fh::syncFolder(own);
    removeAbandonedTemporaries(own);
    return placed;
}

std::vector<std::string> handInFiles(const std::string& pupilFolder) {
    std::vector<std::string> files;
    DIR* dir = ::opendir(pupilFolder.c_str());
    if (dir == nullptr) {
        return files;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info {};
        const std::string path = pupilFolder + "/" + name;
        // Links are passed over: one could make a teacher read a file the pupil may not.
        if (isHandInName(name) && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            files.push_back(path);
        }
    }
    ::closedir(dir);
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::string> handInTask(const std::string& file) {
    Result<HandIn> handIn = readHandIn(file);
    return handIn.ok() ? std::optional<std::string>(std::move(handIn.value().task)) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> newestHandIns(const std::string& pupilFolder,
                                                               const HandInTaskReader& taskOf) {
    std::map<std::string, std::string> newest;
    for (const std::string& file : handInFiles(pupilFolder)) {
        if (const std::optional<std::string> task = taskOf(file)) {
            newest[*task] = file; // oldest first: a later one replaces it
        }
    }
    return {newest.begin(), newest.end()};
}

} // namespace kuzbrik::classroom
