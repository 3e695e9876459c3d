#include "text/textfile.h"

#include "text/encoding.h"
#include "text/file_limits.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kuzbrik {
namespace {

std::string failure(const std::string& what, const std::string& path, int errorNumber) {
    return what + " " + path + ": " + describeFileError(errorNumber);
}

bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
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
    FileResult result;
    // Looked at before opening: opening a device or a pipe may block or have effects of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        result.error = failure("Не удалось прочитать файл", path, errno);
        return result;
    }
    if (std::string reason = refusalOf(info, maxBytes); !reason.empty()) {
        result.error = "Не удалось прочитать файл " + path + ": " + reason;
        return result;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = failure("Не удалось прочитать файл", path, errno);
        return result;
    }
    // The name may have been pointed elsewhere since the look; what counts is what was opened.
    std::string reason = ::fstat(fd, &info) == 0 ? refusalOf(info, maxBytes) : describeFileError(errno);
    if (reason.empty()) {
        reason = readAtMost(fd, maxBytes, result.text);
    }
    ::close(fd);
    if (!reason.empty()) {
        result.text.clear();
        result.error = "Не удалось прочитать файл " + path + ": " + reason;
        return result;
    }
    result.ok = true;
    return result;
}

FileResult readTextFile(const std::string& path, std::size_t maxBytes) {
    FileResult result = readFileBytes(path, maxBytes);
    if (result.ok) {
        result.text = decodeFileText(result.text);
    }
    return result;
}

std::string writeFileAtomic(const std::string& path, std::string_view bytes) {
    std::string temporary = path + ".tmpXXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return failure("Не удалось записать файл", path, errno);
    }
    struct stat old {};
    const mode_t mode = (::stat(path.c_str(), &old) == 0) ? (old.st_mode & 07777) : 0644;
    ::fchmod(fd, mode);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int saved = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return failure("Не удалось записать файл", path, written ? EIO : saved);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return failure("Не удалось записать файл", path, renameError);
    }
    return {};
}

} // namespace kuzbrik
