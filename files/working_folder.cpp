#include "files/working_folder.h"

#include "files/paths.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdlib.h>
#include <unistd.h>

namespace kuzbrik {
namespace {

namespace fs = std::filesystem;

std::string reason(int error) {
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

// Errno of making and removing a file in `folder`, 0 when that worked. Trying it is the only sure
// test: permissions, a read-only mount and a full disk all show.
int tryWriting(const std::string& folder) {
    std::string name = folder + "/.kuzbrik-write-test-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return errno;
    }
    ::close(fd);
    ::unlink(name.c_str());
    return 0;
}

bool isEmptyFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && fs::is_empty(folder, ec) && !ec;
}

// The owner may change and add everything in a copy of read-only installed files.
void makeOwnerWritable(const fs::path& folder) {
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::perms wanted =
            it->is_directory(ec) ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
        fs::permissions(it->path(), wanted, fs::perm_options::add, ec);
    }
}

Result<bool> seedError(const std::string& folder, const std::string& why) {
    return Result<bool>::failure("не удалось создать рабочую папку " + folder + ": " + why);
}

} // namespace

Result<bool> seedWorkingFolder(const std::string& taskSet, const std::string& folder) {
    const fs::path target(folder);
    std::error_code ec;
    if (fs::exists(target, ec) && !isEmptyFolder(target)) {
        if (!fs::is_directory(target, ec)) {
            return seedError(folder, reason(ENOTDIR));
        }
        return false;
    }
    if (!fs::is_directory(taskSet, ec)) {
        return seedError(folder, "нет набора задач " + taskSet);
    }
    const fs::path parent = target.parent_path();
    fs::create_directories(parent, ec);
    if (ec) {
        return seedError(folder, reason(ec.value()));
    }
    std::string pattern = (parent / (target.filename().string() + ".new-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return seedError(folder, reason(errno));
    }
    const fs::path copy(pattern);
    fs::copy(taskSet, copy, fs::copy_options::recursive, ec);
    if (!ec) {
        makeOwnerWritable(copy);
        fs::rename(copy, target, ec); // replaces an empty folder
    }
    if (ec) {
        const int error = ec.value();
        std::error_code ignored;
        fs::remove_all(copy, ignored);
        // Another start of the environment may have seeded the folder in the meantime.
        if (fs::is_directory(target, ignored) && !isEmptyFolder(target)) {
            return false;
        }
        return seedError(folder, reason(error));
    }
    return true;
}

Status checkWritable(const std::string& folder) {
    std::vector<std::string> places{folder};
    for (const char* name : {"programms", "podskazki"}) {
        if (const auto found = findIgnoringCase(folder, name); found && fs::is_directory(*found)) {
            places.push_back(*found);
        }
    }
    for (const std::string& place : places) {
        if (const int error = tryWriting(place); error != 0) {
            return Status::failure("в папку " + place + " нельзя записывать: " + reason(error));
        }
    }
    return Done{};
}

WorkingFolder chooseWorkingFolder(const WorkingFolderRequest& request) {
    WorkingFolder chosen;
    std::error_code ec;
    if (!request.commandLine.empty()) {
        chosen.folder = request.commandLine;
    } else if (request.buildTree) {
        chosen.folder = request.current;
    } else if (!request.setting.empty() && fs::is_directory(request.setting, ec)) {
        chosen.folder = request.setting;
    } else {
        if (!request.setting.empty()) {
            chosen.notices.push_back("Папка класса " + request.setting +
                                     " не найдена. Среда открыла вашу рабочую папку " + request.userFolder +
                                     ".");
        }
        const Result<bool> seeded = seedWorkingFolder(request.taskSet, request.userFolder);
        if (seeded.ok()) {
            chosen.folder = request.userFolder;
        } else {
            // The installed files are only read: nothing can be saved, but tasks load and run.
            chosen.folder = request.taskSet;
            chosen.writable = false;
            chosen.notices.push_back("Среда работает только для чтения: " + seeded.error() +
                                     ". Задачи можно загружать и выполнять; программу сохраните в другую "
                                     "папку.");
            return chosen;
        }
    }
    if (!fs::is_directory(chosen.folder, ec)) {
        return chosen; // the main window says which of its files is missing
    }
    if (const Status writable = checkWritable(chosen.folder); !writable.ok()) {
        chosen.writable = false;
        chosen.notices.push_back("Среда работает только для чтения: " + writable.error() +
                                 ". Задачи можно загружать и выполнять, но программы, подсказки и настройки "
                                 "в этой папке не сохранятся; программу сохраните в другую папку.");
    }
    return chosen;
}

} // namespace kuzbrik
