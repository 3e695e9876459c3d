#include "text/textfile.h"

#include "text/encoding.h"

#include <cerrno>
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

FileResult readFileBytes(const std::string& path) {
    FileResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = failure("Не удалось прочитать файл", path, errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        result.error = failure("Не удалось прочитать файл", path, EISDIR);
        return result;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int saved = errno;
            ::close(fd);
            result.text.clear();
            result.error = failure("Не удалось прочитать файл", path, saved);
            return result;
        }
        result.text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    result.ok = true;
    return result;
}

FileResult readTextFile(const std::string& path) {
    FileResult result = readFileBytes(path);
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
