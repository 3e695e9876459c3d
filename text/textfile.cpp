#include "text/textfile.h"

#include "text/encoding.h"
#include "text/file_helpers.h"
#include "text/file_limits.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace kuzbrik {
namespace {

using namespace file_helpers;

std::string failureMessage(const std::string& what, const std::string& path, int errorNumber) {
    return what + " " + path + ": " + describeFileError(errorNumber);
}

std::string sizeText(std::size_t bytes) {
    if (bytes >= kMiB) {
        return std::to_string(bytes / kMiB) + " МБ";
    }
    return std::to_string(bytes / kKiB) + " КБ";
}

// Why a file with this status is not read, or an empty string.
std::string refusalOf(const struct stat& info, std::size_t maxBytes) {
    if (S_ISDIR(info.st_mode)) {
        return describeFileError(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return "это не обычный файл (канал или устройство)";
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return "файл слишком большой (больше " + sizeText(maxBytes) + ")";
    }
    return {};
}

// Reads to the end, but never more than maxBytes: a file that grows while it is read is refused too.
std::string readAtMost(int fd, std::size_t maxBytes, std::string& out) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) {
            return {};
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return describeFileError(errno);
        }
        if (static_cast<std::size_t>(n) > maxBytes - out.size()) {
            return "файл слишком большой (больше " + sizeText(maxBytes) + ")";
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

// A save's temporary file is named ".<target>.kuzbrik-<pid>-<6 letters or digits>.tmp": hidden, never
// matched by a mask of the target's kind, and telling which process writes it.
constexpr std::string_view kTemporaryMark = ".kuzbrik-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryRandomLength = 6;
// No save takes this long: a temporary this old is left over whoever made it.
constexpr std::int64_t kAbandonedAfterSeconds = 3600;

bool isAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The process id in a name of our temporary files, or nothing when the name is not one of them.
std::optional<long> temporaryOwner(std::string_view name) {
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kTemporarySuffix)) {
        return std::nullopt;
    }
    name.remove_suffix(kTemporarySuffix.size());
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark < 2) {
        return std::nullopt;
    }
    const std::string_view tail = name.substr(mark + kTemporaryMark.size());
    const std::size_t dash = tail.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 10 ||
        tail.size() - dash - 1 != kTemporaryRandomLength) {
        return std::nullopt;
    }
    long pid = 0;
    for (char c : tail.substr(0, dash)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        pid = pid * 10 + (c - '0');
    }
    for (char c : tail.substr(dash + 1)) {
        if (!isAlphanumeric(c)) {
            return std::nullopt;
        }
    }
    return pid > 0 ? std::optional<long>(pid) : std::nullopt;
}

// Opens a new temporary file beside the target, never one that exists.
int createTemporary(const std::string& target, mode_t mode, std::string& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string letters = randomLetters(kTemporaryRandomLength);
        path = temporaryBeside(target, std::to_string(::getpid()) + "-" + letters, kTemporarySuffix);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

std::string describeFileError(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return "файл не найден";
    case EACCES:
    case EPERM:
        return "нет доступа";
    case EISDIR:
        return "это папка, а не файл";
    case ENOSPC:
        return "на диске нет места";
    case EROFS:
        return "диск только для чтения";
    case ENOTDIR:
        return "папка не найдена";
    default:
        return "ошибка ввода-вывода";
    }
}

FileResult readFileBytes(const std::string& path, std::size_t maxBytes) {
    // Looked at before opening: opening a device or a pipe may block or have effects of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return FileResult::failure(failureMessage("Не удалось прочитать файл", path, errno));
    }
    if (std::string reason = refusalOf(info, maxBytes); !reason.empty()) {
        return FileResult::failure("Не удалось прочитать файл " + path + ": " + reason);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return FileResult::failure(failureMessage("Не удалось прочитать файл", path, errno));
    }
    // The name may have been pointed elsewhere since the look; what counts is what was opened.
    std::string bytes;
    std::string reason = ::fstat(fd, &info) == 0 ? refusalOf(info, maxBytes) : describeFileError(errno);
    if (reason.empty()) {
        // The size from the look is only a hint (the file may change), but it saves regrowing the text.
        bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), maxBytes));
        reason = readAtMost(fd, maxBytes, bytes);
    }
    ::close(fd);
    if (!reason.empty()) {
        return FileResult::failure("Не удалось прочитать файл " + path + ": " + reason);
    }
    return bytes;
}

FileResult readTextFile(const std::string& path, std::size_t maxBytes) {
    FileResult result = readFileBytes(path, maxBytes);
    if (result.ok()) {
        decodeFileTextInPlace(result.value());
    }
    return result;
}

Status writeFileAtomic(const std::string& path, std::string_view bytes, FileAccess access) {
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists) {
        if (std::string reason = replaceRefusal(path, old); !reason.empty()) {
            return Status::failure("Не удалось записать файл " + path + ": " + reason);
        }
    }
    const std::string folder = folderOf(path);
    std::string temporary;
    // Created with 0666 or 0600 so that the user's umask decides, as for any other new file.
    const int fd = createTemporary(path, access == FileAccess::Private ? 0600 : 0666, temporary);
    if (fd < 0) {
        return Status::failure(failureMessage("Не удалось записать файл", path, errno));
    }
    std::optional<mode_t> mode;
    if (access == FileAccess::Private) {
        mode = 0600;
    } else if (exists) {
        mode = old.st_mode & 07777;
    }
    if (const int error = fillNewFile(fd, bytes, mode); error != 0) {
        ::unlink(temporary.c_str());
        return Status::failure(failureMessage("Не удалось записать файл", path, error));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return Status::failure(failureMessage("Не удалось записать файл", path, renameError));
    }
    removeStaleTemporaries(folder);
    return Done{};
}

bool isStaleTemporaryName(std::string_view name, std::int64_t ageSeconds) {
    const std::optional<long> pid = temporaryOwner(name);
    if (!pid) {
        return false;
    }
    if (ageSeconds > kAbandonedAfterSeconds) {
        return true;
    }
    return ::kill(static_cast<pid_t>(*pid), 0) != 0 && errno == ESRCH;
}

void removeStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!temporaryOwner(name)) {
            continue;
        }
        struct stat info {};
        const std::string full = folder + "/" + std::string(name);
        if (::lstat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            isStaleTemporaryName(name, static_cast<std::int64_t>(now - info.st_mtime))) {
            ::unlink(full.c_str());
        }
    }
    ::closedir(dir);
}

} // namespace kuzbrik
