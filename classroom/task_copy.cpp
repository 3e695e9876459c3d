/*
 * Builds a class's copy of the task data. copyTasks first makes the folder tree, then copies each
 * chosen task's usl/ files and, when present, its hint and tale. After that it copies the fixed
 * hint files, the grid picture, the options file and the pictures folder. Every step stops at the
 * first failure and returns its Status. Each created folder or file gets its mode set by
 * fs::permissions right after it is made.
 */
#include "classroom/task_copy.h"

#include "files/paths.h"
#include "text/textfile.h"

#include <filesystem>

namespace kuzbrik::classroom {
namespace {

namespace fs = std::filesystem;

// Applied after each create or copy instead of relying on the modes the calls create with.
constexpr fs::perms kFolderMode = static_cast<fs::perms>(0755);
constexpr fs::perms kFileMode = static_cast<fs::perms>(0644);

Status copyError(const std::string& what, const std::error_code& ec) {
    return Status::failure("не удалось скопировать " + what + ": " + describeFileError(ec.value()));
}

// create_directory reports no error when the directory already exists, so only a failure to create
// it or to set its mode is returned.
Status makeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directory(folder, ec);
    if (!ec) {
        fs::permissions(folder, kFolderMode, ec);
    }
    if (ec) {
        return Status::failure("не удалось создать папку " + folder.string() + ": " +
                               describeFileError(ec.value()));
    }
    return Done{};
}

Status copyOneFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // With no copy options, copy_file fails when the target exists, so a file already in place is
    // never overwritten.
    fs::copy_file(from, to, ec);
    if (!ec) {
        fs::permissions(to, kFileMode, ec);
    }
    return ec ? copyError(from.string(), ec) : Status(Done{});
}

// The entry `name` of the data folder's `folder`, matched ignoring case, when it is a regular file.
std::optional<fs::path> dataFile(const std::string& dataDir, const std::string& folder,
                                 const std::string& name) {
    const std::optional<std::string> path =
        folder.empty() ? dataPath(dataDir, {name}) : dataPath(dataDir, {folder, name});
    if (!path || !isRegularFile(*path)) {
        return std::nullopt;
    }
    return fs::path(*path);
}

// The usl/ files of a task: every regular file whose name without its extension is the task's.
Status copyTaskFiles(const std::string& dataDir, const std::string& task, const fs::path& usl) {
    // When dataPath finds no usl folder, dataDir + "/usl" is tried. If that is missing too, the
    // iteration error is returned, naming that path.
    const std::optional<std::string> source = dataPath(dataDir, {"usl"});
    std::error_code ec;
    for (auto it = fs::directory_iterator(source.value_or(dataDir + "/usl"), ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        // Only an exact stem match is copied, with any extension. A file named "task.a.b" has the
        // stem "task.a" and is skipped for the task "task".
        if (path.stem().string() != task || !it->is_regular_file(ec)) {
            continue;
        }
        if (Status copied = copyOneFile(path, usl / path.filename()); !copied.ok()) {
            return copied;
        }
    }
    if (ec) {
        return copyError("папку задач " + source.value_or(dataDir + "/usl"), ec);
    }
    return Done{};
}

// One optional file of the data folder, copied when it is there.
Status copyIfPresent(const std::string& dataDir, const std::string& folder, const std::string& name,
                     const fs::path& to) {
    const std::optional<fs::path> from = dataFile(dataDir, folder, name);
    // A missing file is not an error; a file that is there but fails to copy is.
    return from ? copyOneFile(*from, to / name) : Status(Done{});
}

Status copyPictures(const std::string& dataDir, const fs::path& target) {
    const std::optional<std::string> pics = dataPath(dataDir, {"pics"});
    std::error_code ec;
    // Without a pics folder in the data, no pics/ folder is made in the copy.
    if (!pics || !fs::is_directory(*pics, ec)) {
        return Done{};
    }
    if (Status made = makeFolder(target / "pics"); !made.ok()) {
        return made;
    }
    for (auto it = fs::directory_iterator(*pics, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            if (Status copied = copyOneFile(it->path(), target / "pics" / it->path().filename());
                !copied.ok()) {
                return copied;
            }
        }
    }
    return ec ? copyError("папку " + *pics, ec) : Status(Done{});
}

} // namespace

Status copyTasks(const std::string& dataDir, const std::vector<std::string>& tasks,
                 const std::string& target) {
    const fs::path root(target);
    // The root comes first, because the other four are made inside it and create_directory does
    // not create parents.
    for (const fs::path& folder :
         {root, root / "usl", root / "podskazki", root / "skazka", root / "programms"}) {
        if (Status made = makeFolder(folder); !made.ok()) {
            return made;
        }
    }
    for (const std::string& task : tasks) {
        Status copied = copyTaskFiles(dataDir, task, root / "usl");
        if (copied.ok()) {
            copied = copyIfPresent(dataDir, "podskazki", task + ".pds", root / "podskazki");
        }
        if (copied.ok()) {
            copied = copyIfPresent(dataDir, "skazka", task + ".txt", root / "skazka");
        }
        if (!copied.ok()) {
            return copied;
        }
    }
    // These hint files are copied whatever tasks were chosen.
    for (const char* name : {"2-3-1.pds", "3-2-1.pds"}) {
        if (Status copied = copyIfPresent(dataDir, "podskazki", name, root / "podskazki"); !copied.ok()) {
            return copied;
        }
    }
    for (const char* name : {"setka.bmp", "kuzbrik.opt"}) {
        // An empty folder name means the top level of the data folder.
        if (Status copied = copyIfPresent(dataDir, "", name, root); !copied.ok()) {
            return copied;
        }
    }
    return copyPictures(dataDir, root);
}

} // namespace kuzbrik::classroom
