#include "files/folder_access.h"

#include "files/paths.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdlib.h>
#include <unistd.h>
#include <vector>

namespace kuzbrik {
namespace {

namespace fs = std::filesystem;

// Folders deeper than this in a working folder are not the environment's; they are not looked at.
constexpr int kDeepestFolder = 3;

// Whether the effective user (not the real one, as access() asks) may do `mode` to `path`.
bool mayAccess(const std::string& path, int mode) {
    return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

std::string readProblem(int error) {
    return error == EACCES || error == EPERM ? "нет прав на чтение" : "нет доступа";
}

struct Unreadable {
    std::string first; // "файл X нельзя прочитать: нет прав на чтение"
    int count = 0;
};

void noteUnreadable(Unreadable& found, const std::string& what) {
    if (found.count++ == 0) {
        found.first = what + ": " + readProblem(errno);
    }
}

// Files and folders whose names start with a dot are temporaries and test files, never read.
bool isHidden(const fs::path& path) {
    return path.filename().string().starts_with('.');
}

void lookForUnreadable(const fs::path& folder, int depth, const std::string& programs, Unreadable& found) {
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (!isHidden(it->path())) {
            entries.push_back(*it);
        }
    }
    std::sort(entries.begin(), entries.end()); // the same problem is named first every time
    for (const fs::directory_entry& entry : entries) {
        const std::string path = entry.path().string();
        if (entry.is_directory(ec)) {
            if (!mayAccess(path, R_OK | X_OK)) {
                noteUnreadable(found, "папку " + path + " нельзя открыть");
            } else if (depth < kDeepestFolder && path != programs) {
                lookForUnreadable(entry.path(), depth + 1, programs, found);
            }
        } else if (entry.is_regular_file(ec) && !mayAccess(path, R_OK)) {
            noteUnreadable(found, "файл " + path + " нельзя прочитать");
        }
    }
}

} // namespace

std::string writeProblem(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "нет прав на запись";
    case EROFS:
        return "диск открыт только для чтения";
    case ENOSPC:
    case EDQUOT:
        return "на диске нет места";
    case ENOENT:
        return "такой папки нет";
    case ENOTDIR:
        return "это не папка";
    default:
        return std::strerror(error);
    }
}

int tryMakingFile(const std::string& folder) {
    std::string name = folder + "/.kuzbrik-write-test-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return errno;
    }
    ::close(fd);
    ::unlink(name.c_str());
    return 0;
}

Status checkFolderOpens(const std::string& folder) {
    // The first folder on the way that cannot be entered is the one to name: a class folder in a
    // teacher's closed home folder is itself open, but nobody else gets to it.
    fs::path way;
    for (const fs::path& part : fs::path(folder).parent_path()) {
        way /= part;
        if (!mayAccess(way.string(), X_OK) && (errno == EACCES || errno == EPERM)) {
            return Status::failure("папку " + way.string() + " нельзя открыть: " + readProblem(errno));
        }
    }
    if (!mayAccess(folder, R_OK | X_OK) && (errno == EACCES || errno == EPERM)) {
        return Status::failure("папку " + folder + " нельзя открыть: " + readProblem(errno));
    }
    return Done{};
}

Status checkReadable(const std::string& folder) {
    if (Status opens = checkFolderOpens(folder); !opens.ok()) {
        return opens;
    }
    const std::string programs = programsFolder(folder);
    Unreadable found;
    lookForUnreadable(folder, 1, programs, found);
    if (found.count == 0) {
        return Done{};
    }
    std::string message = found.first;
    if (found.count > 1) {
        message += " (всего таких файлов и папок: " + std::to_string(found.count) + ")";
    }
    return Status::failure(message);
}

std::string programSaveFolder(const std::string& dataDir, const std::string& userFolder,
                              const std::string& home) {
    const std::string programs = programsFolder(dataDir);
    if (tryMakingFile(programs) == 0) {
        return programs;
    }
    std::error_code ec;
    if (!userFolder.empty() && fs::is_directory(userFolder, ec)) {
        if (const std::string own = programsFolder(userFolder); tryMakingFile(own) == 0) {
            return own;
        }
    }
    if (!home.empty() && tryMakingFile(home) == 0) {
        return home;
    }
    return programs; // nowhere better; the save itself then says why it failed
}

} // namespace kuzbrik
