#include "files/working_folder.h"

#include "files/folder_access.h"
#include "files/paths.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdlib.h>
#include <unistd.h>

namespace kuzbrik {
namespace {

namespace fs = std::filesystem;

bool isEmptyFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && fs::is_empty(folder, ec) && !ec;
}

// Copies the installed task set into `copy` (an empty folder), each folder made writable by its owner
// before anything goes into it: a copy of a read-only folder would otherwise refuse its own files. The
// owner may change and add everything in the copy.
void copyOwnerWritable(const fs::path& taskSet, const fs::path& copy, std::error_code& ec) {
    fs::permissions(copy, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(taskSet, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path target = copy / fs::relative(it->path(), taskSet, ec);
        if (!ec && it->is_directory(ec)) {
            fs::create_directory(target, ec);
            if (!ec) {
                fs::permissions(target, fs::perms::owner_all, fs::perm_options::add, ec);
            }
        } else if (!ec) {
            fs::copy_file(it->path(), target, ec);
            if (!ec) {
                fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                                ec);
            }
        }
        if (ec) {
            return;
        }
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
            return seedError(folder, writeProblem(ENOTDIR));
        }
        return false;
    }
    if (!fs::is_directory(taskSet, ec)) {
        return seedError(folder, "нет набора задач " + taskSet);
    }
    const fs::path parent = target.parent_path();
    fs::create_directories(parent, ec);
    if (ec) {
        return seedError(folder, writeProblem(ec.value()));
    }
    std::string pattern = (parent / (target.filename().string() + ".new-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return seedError(folder, writeProblem(errno));
    }
    const fs::path copy(pattern);
    copyOwnerWritable(taskSet, copy, ec);
    if (!ec) {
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
        return seedError(folder, writeProblem(error));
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
        if (Status opens = checkFolderOpens(place); !opens.ok()) {
            return opens; // "нет прав на запись" would hide that the folder cannot even be read
        }
        if (const int error = tryMakingFile(place); error != 0) {
            return Status::failure("в папку " + place + " нельзя записывать: " + writeProblem(error));
        }
    }
    return Done{};
}

namespace {

// The user's own folder, seeded when new; the installed task set, read-only, when it cannot be made.
void openUserFolder(const WorkingFolderRequest& request, WorkingFolder& chosen) {
    const Result<bool> seeded = seedWorkingFolder(request.taskSet, request.userFolder);
    if (seeded.ok()) {
        chosen.folder = request.userFolder;
        return;
    }
    // The installed files are only read: nothing can be saved, but tasks load and run.
    chosen.folder = request.taskSet;
    chosen.writable = false;
    chosen.notices.push_back("Среда работает только для чтения: " + seeded.error() +
                             ". Задачи можно загружать и выполнять; программу сохраните в другую папку.");
}

// True when `folder` is a folder, or may be one behind a folder the user cannot enter.
bool mayBeFolder(const std::string& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) || ec == std::errc::permission_denied;
}

// The folder asked for (--data, the build folder, the class folder), or empty for the user's own. A
// folder the user may not even enter is of no use, so the user's own folder is opened instead.
std::string askedFolder(const WorkingFolderRequest& request, std::vector<std::string>& notices) {
    std::string asked;
    if (!request.commandLine.empty()) {
        asked = request.commandLine;
    } else if (request.buildTree) {
        asked = request.current;
    } else if (!request.setting.empty() && mayBeFolder(request.setting)) {
        asked = request.setting;
    } else if (!request.setting.empty()) {
        notices.push_back("Папка класса " + request.setting +
                          " не найдена. Среда открыла вашу рабочую папку " + request.userFolder + ".");
    }
    if (asked.empty() || !mayBeFolder(asked)) {
        return asked; // a --data folder that is missing: the main window says which of its files it lacks
    }
    if (const Status opens = checkFolderOpens(asked); !opens.ok()) {
        notices.push_back("Папка класса " + asked + " недоступна: " + opens.error() +
                          ". Среда открыла вашу рабочую папку " + request.userFolder + ".");
        return {};
    }
    return asked;
}

} // namespace

WorkingFolder chooseWorkingFolder(const WorkingFolderRequest& request) {
    WorkingFolder chosen;
    chosen.folder = askedFolder(request, chosen.notices);
    if (chosen.folder.empty()) {
        openUserFolder(request, chosen);
        if (!chosen.writable) {
            return chosen;
        }
    }
    std::error_code ec;
    if (!fs::is_directory(chosen.folder, ec)) {
        return chosen; // the main window says which of its files is missing
    }
    if (const Status readable = checkReadable(chosen.folder); !readable.ok()) {
        chosen.notices.push_back("Не все файлы рабочей папки можно прочитать: " + readable.error() +
                                 ". Задачи, которым они нужны, не загрузятся.");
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
