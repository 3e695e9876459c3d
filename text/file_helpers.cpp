/*
 * Holds POSIX helpers for writing whole files: writing and flushing a newly created descriptor,
 * refusing to replace an existing file that cannot be written, naming a hidden temporary file
 * beside the target, and syncing a folder after a rename. Failures come back as errno values or as
 * messages in Russian for the user.
 */
#include "text/file_helpers.h"

#include "text/textfile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace kuzbrik::file_helpers {

bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so the loop goes on from done.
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

int fillNewFile(int fd, std::string_view bytes, std::optional<mode_t> mode) {
    if (mode) {
        ::fchmod(fd, *mode);
    }
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // errno is saved before close can overwrite it. A failed write or fsync reports its own errno
    // even when close also fails; EIO is returned only when the write succeeded and close failed.
    const int error = errno;
    if (::close(fd) != 0 || !written) {
        return written ? EIO : error;
    }
    return 0;
}

std::string replaceRefusal(const std::string& path, const struct stat& old) {
    if (S_ISDIR(old.st_mode)) {
        return describeFileError(EISDIR);
    }
    if (!S_ISREG(old.st_mode)) {
        return "это не обычный файл (канал или устройство)";
    }
    // The owner's write bit is checked first. access then catches the other cases, such as a
    // read-only file system.
    if ((old.st_mode & S_IWUSR) == 0) {
        return "файл защищён от записи";
    }
    if (::access(path.c_str(), W_OK) != 0) {
        return errno == EROFS ? describeFileError(EROFS) : "файл защищён от записи";
    }
    return {};
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // Examples: "a.txt" gives ".", "/a" gives "/", "x/y/a" gives "x/y".
    return slash == std::string::npos ? std::string(".")
                                      : (slash == 0 ? std::string("/") : path.substr(0, slash));
}

std::string baseNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string temporaryBeside(const std::string& path, std::string_view id, std::string_view suffix) {
    // Example: "usl/T.kzb" with id "ab12" and suffix ".tmp" gives "usl/.T.kzb.kuzbrik-ab12.tmp".
    return folderOf(path) + "/." + baseNameOf(path) + ".kuzbrik-" + std::string(id) + std::string(suffix);
}

std::string randomLetters(std::size_t length) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // thread_local gives each thread its own generator, seeded once.
    thread_local std::mt19937 random{std::random_device{}()};
    // sizeof counts the closing NUL, so the highest index is sizeof - 2, which is 61, the '9'.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string letters(length, ' ');
    for (char& c : letters) {
        c = kLetters[pick(random)];
    }
    return letters;
}

bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // EINVAL counts as success.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL; // some file systems cannot sync a folder
    ::close(fd);
    return synced;
}

} // namespace kuzbrik::file_helpers
