/*
 * Creates, opens and joins class folders. createClass runs makeClass under an Undo guard.
 * makeClass checks the tasks and the teacher's group, prepares DIR, either copies the tasks or
 * records their absolute path, makes the hand-in root and writes the class file last. Any failure
 * removes what was made, in reverse order. openClass reads and parses the class file. joinClass
 * makes or checks a pupil's folder under the hand-in root, with modes that let the root's setgid
 * group reach each pupil folder, and pupilLogins lists those folders for the report.
 */
#include "classroom/class_folder.h"

#include "classroom/class_file.h"
#include "classroom/task_copy.h"
#include "text/file_limits.h"
#include "text/textfile.h"
#include "verify/task_for_check.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace kuzbrik::classroom {
namespace {

namespace fs = std::filesystem;

// Octal modes. The hand-in root is setgid and sticky, rwx for owner and group, and
// write-and-search only for others. A pupil folder is setgid and rwx for owner and group only. A
// new class folder is readable by everyone.
constexpr mode_t kHandInRootMode = 03773;
constexpr mode_t kPupilFolderMode = 02770;
constexpr mode_t kNewClassFolderMode = 0755;

std::string classFilePath(const std::string& dir) {
    return dir + "/" + kClassFileName;
}

// The folder name of `dir`, the class's title when none is given.
std::string folderName(const std::string& dir) {
    // The error code is ignored. lexically_normal keeps a trailing slash, so "/srv/5b/" has an
    // empty filename; the parent_path step then turns it into "/srv/5b" and the result is "5b". A
    // path of "." first becomes the current folder's absolute path, so its last name is returned.
    std::error_code ec;
    fs::path path = fs::absolute(dir, ec).lexically_normal();
    if (path.filename().empty()) {
        path = path.parent_path();
    }
    return path.filename().string();
}

bool isGroupMember(gid_t group) {
    // Root counts as a member of every group. For anyone else the effective group is tried first,
    // then the supplementary groups. getgroups(0, nullptr) only asks for the count, and only the
    // first `got` entries the second call fills are searched.
    if (::geteuid() == 0 || ::getegid() == group) {
        return true;
    }
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    const int got = ::getgroups(count, groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(got, 0), group) !=
           groups.begin() + std::max(got, 0);
}

// The teacher's group for сдано/: the named one, which the user must be a member of, or the user's own.
Result<gid_t> teacherGroup(const std::string& name) {
    // An empty name falls back to the effective group, which needs no membership check.
    if (name.empty()) {
        return ::getegid();
    }
    const group* entry = ::getgrnam(name.c_str());
    if (entry == nullptr) {
        return Result<gid_t>::failure("группа " + name + " не найдена");
    }
    if (!isGroupMember(entry->gr_gid)) {
        return Result<gid_t>::failure("вы не состоите в группе " + name);
    }
    return entry->gr_gid;
}

// The tasks the class gets: the ones asked for, each of which the working folder must have, or all.
Result<std::vector<std::string>> chosenTasks(const ClassInitOptions& options) {
    // With no tasks requested, listTasks' result is returned unchanged. Otherwise each requested
    // task must be in that list and named only once, and the request's own order is kept: asking
    // for Улитка then Лесенка gives that order in the class file.
    const Result<std::vector<std::string>> all = listTasks(options.dataDir);
    if (!all.ok()) {
        return all;
    }
    if (options.tasks.empty()) {
        return all;
    }
    std::set<std::string> seen;
    for (const std::string& task : options.tasks) {
        if (std::find(all.value().begin(), all.value().end(), task) == all.value().end()) {
            return Result<std::vector<std::string>>::failure("в папке " + options.dataDir + " нет задачи " +
                                                             task);
        }
        if (!seen.insert(task).second) {
            return Result<std::vector<std::string>>::failure("задача " + task + " названа дважды");
        }
    }
    return options.tasks;
}

Status makeHandInRoot(const std::string& path, gid_t group) {
    // mkdir with 0700 keeps the root closed until chown and chmod give it its final group and
    // mode. A uid of -1 leaves the owner unchanged. mkdir fails if the path already exists, which
    // prepareClassFolder has already ruled out.
    if (::mkdir(path.c_str(), 0700) != 0) {
        return Status::failure("не удалось создать папку " + path + ": " + describeFileError(errno));
    }
    // The group first: a change of group may clear the setgid bit.
    if (::chown(path.c_str(), static_cast<uid_t>(-1), group) != 0 ||
        ::chmod(path.c_str(), kHandInRootMode) != 0) {
        return Status::failure("не удалось дать права папке " + path + ": " + describeFileError(errno));
    }
    return Done{};
}

// What createClass made, removed again when a later step fails.
class Undo {
public:
    // Unless keep() was called, removes every recorded path, newest first, and ignores errors.
    // Paths are recorded before they are made, so a path that was never created is simply not
    // found. For a DIR that already existed, only the paths made inside it are recorded, so DIR
    // itself stays.
    ~Undo() {
        if (done_) {
            return;
        }
        std::error_code ec;
        for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
            fs::remove_all(*it, ec);
        }
    }
    void made(const std::string& path) { made_.push_back(path); }
    void keep() { done_ = true; }

private:
    std::vector<std::string> made_;
    bool done_ = false;
};

// A missing DIR is made and recorded so that a failure removes it; the chmod after mkdir sets 0755
// whatever the umask. An existing DIR must be a folder with no class file and no entry for the
// hand-in or task-copy name. is_symlink also catches a dangling link, which exists() reports as
// missing.
Status prepareClassFolder(const std::string& dir, Undo& undo) {
    std::error_code ec;
    if (!fs::exists(dir, ec)) {
        if (::mkdir(dir.c_str(), kNewClassFolderMode) != 0) {
            return Status::failure("не удалось создать папку " + dir + ": " + describeFileError(errno));
        }
        ::chmod(dir.c_str(), kNewClassFolderMode);
        undo.made(dir);
        return Done{};
    }
    if (!fs::is_directory(dir, ec)) {
        return Status::failure(dir + " - не папка");
    }
    if (fs::exists(classFilePath(dir), ec)) {
        return Status::failure("в папке уже есть класс (файл " + std::string(kClassFileName) + ")");
    }
    for (const char* name : {kHandInFolderName, kTaskCopyFolderName}) {
        if (fs::exists(dir + "/" + name, ec) || fs::is_symlink(dir + "/" + name, ec)) {
            return Status::failure(std::string("в папке уже есть папка ") + name);
        }
    }
    return Done{};
}

Result<ClassFolder> makeClass(const std::string& dir, const ClassInitOptions& options, Undo& undo) {
    using Made = Result<ClassFolder>;
    // The checks that write nothing (tasks, task names, group) run before prepareClassFolder
    // touches the disk, so those failures leave DIR untouched.
    const Result<std::vector<std::string>> tasks = chosenTasks(options);
    if (!tasks.ok()) {
        return Made::failure(tasks.error());
    }
    for (const std::string& task : tasks.value()) {
        if (!fitsOnLine(task)) {
            return Made::failure("имя задачи " + task + " нельзя записать в файл класса");
        }
    }
    const Result<gid_t> group = teacherGroup(options.group);
    if (!group.ok()) {
        return Made::failure(group.error());
    }
    if (Status prepared = prepareClassFolder(dir, undo); !prepared.ok()) {
        return Made::failure(prepared.error());
    }
    ClassFolder folder{dir, cleanDisplayName(options.title), {}, tasks.value()};
    // A title that is empty after cleanDisplayName falls back to the folder's name.
    if (folder.title.empty()) {
        folder.title = folderName(dir);
    }
    std::string tasksLine;
    std::error_code ec;
    if (options.copyTasks) {
        tasksLine = kTaskCopyFolderName;
        folder.dataDir = dir + "/" + kTaskCopyFolderName;
        // Recorded before copyTasks runs, so a copy that fails halfway is removed too.
        undo.made(folder.dataDir);
        if (Status copied = copyTasks(options.dataDir, folder.tasks, folder.dataDir); !copied.ok()) {
            return Made::failure(copied.error());
        }
    } else {
        // The class file stores the referred folder as an absolute, normalised path, so it works
        // from any current folder. The returned ClassFolder keeps options.dataDir as given.
        tasksLine = fs::absolute(options.dataDir, ec).lexically_normal().string();
        if (!fitsOnLine(tasksLine) || ec) {
            return Made::failure("путь " + options.dataDir + " нельзя записать в файл класса");
        }
        folder.dataDir = options.dataDir;
    }
    const std::string handIns = dir + "/" + kHandInFolderName;
    // Recorded before mkdir. If the mkdir itself fails, remove_all finds nothing there and its
    // error is ignored.
    undo.made(handIns);
    if (Status made = makeHandInRoot(handIns, group.value()); !made.ok()) {
        return Made::failure(made.error());
    }
    // The class file last: a folder with it is a whole class.
    undo.made(classFilePath(dir));
    const Status written =
        writeFileAtomic(classFilePath(dir), classFileText(folder.title, tasksLine, folder.tasks));
    if (!written.ok()) {
        return Made::failure(written.error());
    }
    ::chmod(classFilePath(dir).c_str(), 0644);
    return folder;
}

} // namespace

Result<ClassFolder> createClass(const std::string& dir, const ClassInitOptions& options) {
    // Undo lives here so that its destructor runs after makeClass has returned. keep() on success
    // disarms it, and on failure the message is prefixed with the class folder.
    Undo undo;
    Result<ClassFolder> made = makeClass(dir, options, undo);
    if (!made.ok()) {
        return Result<ClassFolder>::failure("Не удалось создать класс в папке " + dir + ": " + made.error());
    }
    undo.keep();
    return made;
}

Result<ClassFolder> openClass(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        // An error from is_directory is reported as it is. Otherwise an existing path that is not
        // a folder gives ENOTDIR and a missing path gives ENOENT, which gets its own plain
        // message.
        const int error = ec ? ec.value() : (fs::exists(dir, ec) ? ENOTDIR : ENOENT);
        return Result<ClassFolder>::failure(
            "Папка класса " + dir +
            " недоступна: " + (error == ENOENT ? std::string("папка не найдена") : describeFileError(error)));
    }
    const std::string path = classFilePath(dir);
    // Only ENOENT counts as "no class here". Any other access error falls through to readTextFile.
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) {
        return Result<ClassFolder>::failure("В папке " + dir + " нет класса: нет файла " + kClassFileName);
    }
    // A teacher may have edited it in a Windows-1251 editor.
    const FileResult text = readTextFile(path, kMaxSettingsFileBytes);
    if (!text.ok()) {
        return Result<ClassFolder>::failure(text.error());
    }
    // `path` is used for error messages and `dir` to resolve a relative tasks line.
    return parseClassFile(text.value(), path, dir);
}

std::string handInRoot(const ClassFolder& folder) {
    return folder.dir + "/" + kHandInFolderName;
}

std::string pupilFolder(const ClassFolder& folder, const std::string& login) {
    return handInRoot(folder) + "/" + login;
}

namespace {

// Root making a pupil's folder (a teacher importing earlier work) gives it to the pupil's account
// when there is one, so that the pupil can join later.
void giveToPupil(const std::string& path, const std::string& login) {
    // Without root nothing changes, since the caller made the folder and already owns it. An
    // unknown login leaves the folder with its maker.
    if (::geteuid() != 0) {
        return;
    }
    if (const passwd* entry = ::getpwnam(login.c_str()); entry != nullptr) {
        ::chown(path.c_str(), entry->pw_uid, static_cast<gid_t>(-1));
        ::chmod(path.c_str(), kPupilFolderMode); // the change of owner may clear the setgid bit
    }
}

// Makes the folder with mode 2770 and the group of сдано/. A pupil is not in the teacher's group, and
// a chmod by an account outside the file's group drops the setgid bit that mkdir took from сдано/
// (then the teacher could not read the hand-ins), so the umask is lifted for the mkdir instead of
// correcting the mode afterwards. True when made; errno tells why not.
bool makePupilFolder(const std::string& path) {
    // umask(0) makes mkdir give exactly 0770, and the setgid bit comes from the parent hand-in
    // root rather than from the mode passed. The mkdir errno is saved and restored after umask
    // because joinClass reads it.
    const mode_t oldMask = ::umask(0);
    const int made = ::mkdir(path.c_str(), kPupilFolderMode & 0777);
    const int error = errno;
    ::umask(oldMask);
    if (made != 0) {
        errno = error;
        return false;
    }
    struct stat info {};
    // If the new folder still differs from 0770 in its permission bits, chmod sets 0770 and keeps
    // whatever setgid bit the folder has.
    if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 0777) != (kPupilFolderMode & 0777)) {
        ::chmod(path.c_str(), (kPupilFolderMode & 0777) | (info.st_mode & S_ISGID)); // a share of odd ways
    }
    return true;
}

// Uses lstat, so a symlink under the pupil's name counts as not a folder instead of being
// followed. Root may use a folder owned by anyone, others only their own. Any read or write bit
// for others refuses the folder. On success the path is returned, just as for a new folder.
Result<std::string> checkOwnFolder(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return Result<std::string>::failure("Папка " + path + " недоступна: " + describeFileError(errno));
    }
    if (!S_ISDIR(info.st_mode)) {
        return Result<std::string>::failure(path + " - не папка: попросите учителя её удалить");
    }
    if (::geteuid() != 0 && info.st_uid != ::geteuid()) {
        return Result<std::string>::failure(
            "Папка " + path + " принадлежит другому пользователю: попросите учителя её удалить");
    }
    if ((info.st_mode & (S_IROTH | S_IWOTH)) != 0) {
        return Result<std::string>::failure(
            "Папку " + path + " могут читать или менять другие ученики: попросите учителя её удалить");
    }
    return path;
}

} // namespace

// Tries mkdir first and branches on its errno, so nothing can change between a check and the make.
// EEXIST, for instance from a second session of the same pupil, sends the existing folder to
// checkOwnFolder.
Result<std::string> joinClass(const ClassFolder& folder, const std::string& login) {
    if (!isValidPupilName(login)) {
        return Result<std::string>::failure("Имя ученика «" + login + "» не годится для имени папки");
    }
    const std::string path = pupilFolder(folder, login);
    if (makePupilFolder(path)) {
        giveToPupil(path, login);
        return path;
    }
    // errno is copied at once, before the filesystem calls below can change it.
    const int error = errno;
    if (error == EEXIST) {
        return checkOwnFolder(path);
    }
    std::error_code ec;
    // ENOENT means the hand-in root itself is missing, and is reported as ENOTDIR about that root.
    // Other errors are blamed on the root when it is not a folder, and otherwise on the pupil's
    // folder.
    if (error == ENOENT || !fs::is_directory(handInRoot(folder), ec)) {
        return Result<std::string>::failure("Папка класса " + handInRoot(folder) + " недоступна: " +
                                            describeFileError(error == ENOENT ? ENOTDIR : error));
    }
    return Result<std::string>::failure("Не удалось создать папку " + path + ": " + describeFileError(error));
}

// A root that cannot be opened gives an empty list, not an error. Names isValidPupilName rejects
// are skipped, lstat leaves out symlinks and other non-folders, and the sort puts the report's
// rows in login order.
std::vector<std::string> pupilLogins(const ClassFolder& folder) {
    std::vector<std::string> logins;
    const std::string root = handInRoot(folder);
    DIR* dir = ::opendir(root.c_str());
    if (dir == nullptr) {
        return logins;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info {};
        if (isValidPupilName(name) && ::lstat((root + "/" + name).c_str(), &info) == 0 &&
            S_ISDIR(info.st_mode)) {
            logins.push_back(name);
        }
    }
    ::closedir(dir);
    std::sort(logins.begin(), logins.end());
    return logins;
}

} // namespace kuzbrik::classroom
