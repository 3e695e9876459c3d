/*
 * Writes and reads the class file. classFileText lays out the fixed first line, one title line,
 * one tasks line and one task line per task. parseClassFile reads that text back into a
 * ClassFolder and stops at the first bad line, giving its number. fitsOnLine keeps values to one
 * line, and valueAfterColon drops the single blank after the colon, so text written by
 * classFileText parses back to the same title and tasks as long as they fit on a line.
 * giveToFolderOwner hands a file that root wrote to the owner of the folder it lies in.
 */
#include "classroom/class_file.h"

#include "text/lines.h"

#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace kuzbrik::classroom {
namespace {

// Builds the failure for a single bad line, with the file's path and its 1-based line number in
// the message. The checks that apply to the whole file, at the end of parseClassFile, build their
// own messages.
Result<ClassFolder> damaged(const std::string& path, std::size_t line, const std::string& why) {
    return Result<ClassFolder>::failure("Файл класса " + path + " повреждён: строка " + std::to_string(line) +
                                        ": " + why);
}

} // namespace

// Checks byte by byte. Every byte of a UTF-8 multibyte sequence is 0x80 or above, so Cyrillic
// passes, while tab, line breaks and DEL fail. Empty text passes.
bool fitsOnLine(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

std::string valueAfterColon(const std::string& line, std::size_t colon) {
    // Skips exactly one blank: "title: 5 Б" gives "5 Б", "title:5" gives "5", and "title:  x"
    // keeps " x". A colon at the very end gives an empty value, because substr at size() is
    // allowed.
    const std::size_t start = colon + 1 < line.size() && line[colon + 1] == ' ' ? colon + 2 : colon + 1;
    return line.substr(start);
}

void giveToFolderOwner(const std::string& file, const std::string& folder) {
    struct stat info {};
    // Acts only when running as root and the folder belongs to an account other than root. The
    // group stays as it is (-1). The chown result is not checked, so on failure the file stays
    // root's.
    if (::geteuid() == 0 && ::stat(folder.c_str(), &info) == 0 && info.st_uid != 0) {
        ::chown(file.c_str(), info.st_uid, static_cast<gid_t>(-1));
    }
}

std::string classFileText(const std::string& title, const std::string& tasksFolder,
                          const std::vector<std::string>& tasks) {
    std::string text = std::string(kClassFileFirstLine) + "\n";
    text += "title: " + title + "\n";
    text += "tasks: " + tasksFolder + "\n";
    for (const std::string& task : tasks) {
        text += "task: " + task + "\n";
    }
    return text;
}

Result<ClassFolder> parseClassFile(const std::string& text, const std::string& path, const std::string& dir) {
    ClassFolder folder;
    folder.dir = dir;
    bool hasTitle = false;
    bool hasTasksFolder = false;
    std::set<std::string> seen;
    const std::vector<std::string> lines = splitLines(text);
    for (std::size_t lineNumber = 1; lineNumber <= lines.size(); ++lineNumber) {
        const std::string& line = lines[lineNumber - 1];
        if (lineNumber == 1) {
            if (line != kClassFileFirstLine) {
                return damaged(path, 1, "нет строки «" + std::string(kClassFileFirstLine) + "»");
            }
            continue;
        }
        if (line.empty()) {
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            return damaged(path, lineNumber, "нет двоеточия после названия строки");
        }
        // The key is everything before the first colon, so a value may itself contain colons. Keys
        // other than the three below fall through and are ignored. A repeated title or tasks line
        // replaces the earlier one.
        const std::string key = line.substr(0, colon);
        const std::string value = valueAfterColon(line, colon);
        if (key == "title") {
            folder.title = value;
            hasTitle = true;
        } else if (key == "tasks") {
            if (value.empty()) {
                return damaged(path, lineNumber, "не сказано, где задачи класса");
            }
            // A relative tasks path is taken from the class folder: with dir "/srv/5b" and "tasks:
            // задачи", dataDir becomes "/srv/5b/задачи".
            folder.dataDir = value.front() == '/' ? value : dir + "/" + value;
            hasTasksFolder = true;
        } else if (key == "task") {
            // A task name is used as a folder name under dataDir, so a slash is refused. The set
            // catches a name that appears a second time.
            if (value.empty() || value.find('/') != std::string::npos) {
                return damaged(path, lineNumber, "недопустимое имя задачи «" + value + "»");
            }
            if (!seen.insert(value).second) {
                return damaged(path, lineNumber, "задача " + value + " названа дважды");
            }
            folder.tasks.push_back(value);
        }
    }
    // Checked after the loop because with no lines the loop never runs, so the first-line check
    // inside it could not fire.
    if (lines.empty()) {
        return Result<ClassFolder>::failure("Файл класса " + path + " повреждён: файл пуст");
    }
    // When both lines are missing, the message names "title".
    if (!hasTitle || !hasTasksFolder) {
        return Result<ClassFolder>::failure("Файл класса " + path + " повреждён: нет строки «" +
                                            (hasTitle ? "tasks" : "title") + "»");
    }
    if (folder.tasks.empty()) {
        return Result<ClassFolder>::failure("Файл класса " + path + " повреждён: в нём нет ни одной задачи");
    }
    return folder;
}

} // namespace kuzbrik::classroom
