// Marks and the progress files. A progress file is UTF-8 text:
//   kuzbrik progress 1
//   <task> TAB <passed> TAB <total> TAB <time> TAB <hints watched>
// one line per task handed in, sorted by task; a task without a line is not started.
#include "classroom/progress.h"

#include "text/lines.h"

#include "classroom/class_file.h"
#include "classroom/hand_in.h"
#include "files/user_folders.h"
#include "text/encoding.h"
#include "text/file_limits.h"
#include "text/textfile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <vector>

namespace kuzbrik::classroom {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstLine = "kuzbrik progress 1";
// Name of the progress copy in the pupil's folder of the class.
constexpr const char* kClassProgressName = "успехи.txt";
// Longest name progressNameOf gives before ".txt": a longer one becomes 16 hex digits, '-' and at
// most the path's last 183 bytes.
constexpr std::size_t kMaxProgressNameBytes = 200;

// "из 1 варианта", "из 5 вариантов", "из 21 варианта".
std::string variantsGenitive(long long count) {
    // Only counts ending in 1 but not in 11 take " варианта": 11 and 111 give " вариантов", as do
    // 2 to 4.
    return std::to_string(count) + (count % 10 == 1 && count % 100 != 11 ? " варианта" : " вариантов");
}

// Takes a whole string as a number of 0 or more, else nothing; parseLine bounds the hints itself.
std::optional<long long> number(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

// n tabs give n + 1 fields with empty ones kept: "a\t\tb" gives three, and a line without a tab
// gives one.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', at)) {
        fields.push_back(line.substr(at, tab - at));
        at = tab + 1;
    }
    fields.push_back(line.substr(at));
    return fields;
}

// A task handed in is at least tried, whatever its numbers say.
TaskMark handedInMark(long long passed, long long total) {
    // markOf gives NotStarted only for a total of 0 or less: passed 0 of total 0 becomes Tried
    // here.
    const TaskMark mark = markOf(passed, total);
    return mark == TaskMark::NotStarted ? TaskMark::Tried : mark;
}

TaskProgress progressOf(const HandIn& handIn) {
    return {handedInMark(handIn.passed, handIn.total), handIn.passed, handIn.total, handIn.time,
            handIn.hintsWatched};
}

// A task's name or a time holds no control characters: written back, they would break the line.
bool hasControls(const std::string& field) {
    // Bytes below 0x20 and 0x7F count; a tab among them would split the line into more fields. The
    // bytes of longer UTF-8 characters are all 0x80 or more and pass.
    return std::any_of(field.begin(), field.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Adds the line's task to progress and returns a copy; parseProgress looks only at ok() and keeps
// its own progress.
Result<Progress> parseLine(const std::string& line, Progress& progress) {
    const std::vector<std::string> fields = splitTabs(line);
    if (fields.size() != 5) {
        return Result<Progress>::failure("нужно 5 полей через табуляцию, а их " +
                                         std::to_string(fields.size()));
    }
    const std::optional<long long> passed = number(fields[1]);
    const std::optional<long long> total = number(fields[2]);
    const std::optional<long long> hints = number(fields[4]);
    if (fields[0].empty()) {
        return Result<Progress>::failure("не названа задача");
    }
    if (hasControls(fields[0]) || hasControls(fields[3])) {
        return Result<Progress>::failure("в имени задачи или во времени есть управляющие знаки");
    }
    // Both must be numbers, and passed no more than total: "9" and "8" fail.
    if (!passed || !total || *passed > *total) {
        return Result<Progress>::failure("неверные числа вариантов «" + fields[1] + "» и «" + fields[2] +
                                         "»");
    }
    if (!hints || *hints > 1'000'000) {
        return Result<Progress>::failure("неверное число подсказок «" + fields[4] + "»");
    }
    // A task named twice refuses the file instead of one line winning.
    if (!progress
             .emplace(fields[0], TaskProgress{handedInMark(*passed, *total), *passed, *total, fields[3],
                                              static_cast<int>(*hints)})
             .second) {
        return Result<Progress>::failure("задача " + fields[0] + " названа дважды");
    }
    return progress;
}

// The class folder's absolute path as one file name: '%' and '/' written as %25 and %2F, so that two
// folders never share a name; a very long path keeps its end and a checksum of the whole.
std::string progressNameOf(const std::string& dir) {
    std::error_code ec;
    std::string path = fs::absolute(dir, ec).lexically_normal().string();
    // Trailing slashes go and "/" alone stays: "/a/b/" and "/a/b" give one name.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    std::string name;
    for (const char c : path) {
        // '%' is written as %25, so a path holding "%2F" never meets one holding '/': "/a%2Fb"
        // becomes "%2Fa%252Fb", while "/a/b" becomes "%2Fa%2Fb".
        name += c == '%' ? "%25" : c == '/' ? "%2F" : std::string(1, c);
    }
    if (name.size() > kMaxProgressNameBytes) {
        std::uint64_t hash = 14695981039346656037ULL; // FNV-1a: the same on every machine and build
        for (const char c : path) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
        // Keeps the last 183 bytes, so 16 hex digits, '-' and the tail make 200: a 250-byte name
        // is cut at 67.
        std::size_t cut = name.size() - (kMaxProgressNameBytes - 17);
        // A byte 10xxxxxx continues a UTF-8 character; stepping past such bytes makes the tail
        // begin on a character, a few bytes shorter.
        while (cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            ++cut; // not inside a character
        }
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
        name = std::string(hex) + "-" + name.substr(cut);
    }
    return name + ".txt";
}

// Puts the hand-in's result into the progress unless a newer hand-in of the task is there already.
Progress withHandIn(Progress progress, const HandIn& handIn) {
    const auto found = progress.find(handIn.task);
    // For times in the shape YYYY-MM-DDTHH:MM:SSZ, text order is time order; an equal time lets
    // the hand-in being recorded win.
    if (found == progress.end() || found->second.time <= handIn.time) {
        progress[handIn.task] = progressOf(handIn);
    }
    return progress;
}

} // namespace

// A total of 0 or less is NotStarted, passed at least total is Solved, 5 of 8 is Partly and 0 of 8
// is Tried.
TaskMark markOf(long long passed, long long total) {
    if (total <= 0) {
        return TaskMark::NotStarted;
    }
    if (passed >= total) {
        return TaskMark::Solved;
    }
    return passed > 0 ? TaskMark::Partly : TaskMark::Tried;
}

// Partly shows its numbers, as "5/8"; NotStarted and any other value give "·".
std::string markSymbol(const TaskProgress& progress) {
    switch (progress.mark) {
    case TaskMark::Solved:
        return "✓";
    case TaskMark::Partly:
        return std::to_string(progress.passed) + "/" + std::to_string(progress.total);
    case TaskMark::Tried:
        return "✗";
    case TaskMark::NotStarted:
        break;
    }
    return "·";
}

// Partly reads as "решена на 5 из 8 вариантов"; NotStarted and any other value give the last line.
std::string markWords(const TaskProgress& progress) {
    switch (progress.mark) {
    case TaskMark::Solved:
        return "решена на всех вариантах";
    case TaskMark::Partly:
        return "решена на " + std::to_string(progress.passed) + " из " + variantsGenitive(progress.total);
    case TaskMark::Tried:
        return "сдана, не решена";
    case TaskMark::NotStarted:
        break;
    }
    return "не сдана";
}

std::vector<TaskProgress> legendExamples() {
    return {{TaskMark::Solved, 8, 8, {}, 0},
            {TaskMark::Partly, 5, 8, {}, 0},
            {TaskMark::Tried, 0, 8, {}, 0},
            {TaskMark::NotStarted, 0, 0, {}, 0}};
}

std::string progressText(const Progress& progress) {
    std::string text = std::string(kFirstLine) + "\n";
    for (const auto& [task, entry] : progress) {
        if (entry.mark == TaskMark::NotStarted || task.empty() || !fitsOnLine(task) ||
            !fitsOnLine(entry.time)) {
            continue; // not started is the absence of a line; a name that would break a line is never one
        }
        text += task + "\t" + std::to_string(entry.passed) + "\t" + std::to_string(entry.total) + "\t" +
                entry.time + "\t" + std::to_string(entry.hintsWatched) + "\n";
    }
    return text;
}

Result<Progress> parseProgress(const std::string& text, const std::string& path) {
    const std::string damaged = "Файл успехов " + path + " повреждён: ";
    if (!isValidUtf8(text)) {
        return Result<Progress>::failure(damaged + "текст не в кодировке UTF-8");
    }
    Progress progress;
    const std::vector<std::string> lines = splitLines(text);
    for (std::size_t lineNumber = 1; lineNumber <= lines.size(); ++lineNumber) {
        const std::string& line = lines[lineNumber - 1];
        if (lineNumber == 1 && line != kFirstLine) {
            return Result<Progress>::failure(damaged + "нет строки «" + std::string(kFirstLine) + "»");
        }
        if (lineNumber == 1 || line.empty()) {
            continue;
        }
        if (const Result<Progress> read = parseLine(line, progress); !read.ok()) {
            return Result<Progress>::failure(damaged + "строка " + std::to_string(lineNumber) + ": " +
                                             read.error());
        }
    }
    // When splitLines gave no lines the loop never ran, so the file is refused as empty here.
    if (lines.empty()) {
        return Result<Progress>::failure(damaged + "файл пуст");
    }
    return progress;
}

std::string ownProgressFile(const ClassFolder& folder) {
    // The copy kept in the user's own state folder, one per class folder, named by progressNameOf.
    return userStateFolder() + "/classes/" + progressNameOf(folder.dir);
}

std::string classProgressFile(const ClassFolder& folder, const std::string& login) {
    return pupilFolder(folder, login) + "/" + kClassProgressName;
}

Result<Progress> loadProgress(const std::string& path) {
    std::error_code ec;
    // Only a missing file reads as no progress; when exists fails, ec is set and readFileBytes
    // reports the trouble.
    if (!fs::exists(path, ec) && !ec) {
        return Progress{};
    }
    const FileResult bytes = readFileBytes(path, kMaxReadingFileBytes);
    if (!bytes.ok()) {
        return Result<Progress>::failure(bytes.error());
    }
    return parseProgress(bytes.value(), path);
}

Status saveProgress(const std::string& path, const Progress& progress) {
    return writeFileAtomic(path, progressText(progress));
}

// Updates the user's own copy, only when the hand-in is the current login's, and the copy in the
// pupil's class folder. Each is loaded and saved by itself, and both errors are joined with "; ".
Status recordHandIn(const ClassFolder& folder, const HandIn& handIn) {
    const std::string own = pupilFolder(folder, handIn.pupil.login);
    // A damaged copy is made again from the hand-ins themselves, the new one among them.
    const auto updated = [&](const std::string& path) {
        const Result<Progress> loaded = loadProgress(path);
        // An unreadable copy is rebuilt by progressFromHandIns; if the new hand-in is already
        // among the files, withHandIn meets an equal time and keeps the same result.
        return withHandIn(loaded.ok() ? loaded.value() : progressFromHandIns(own), handIn);
    };
    std::string problems;
    if (handIn.pupil.login == currentLogin()) {
        const std::string ownFile = ownProgressFile(folder);
        std::error_code ec;
        // An error here is not reported; a folder that was not made shows up as saveProgress
        // failing.
        fs::create_directories(fs::path(ownFile).parent_path(), ec);
        if (const Status saved = saveProgress(ownFile, updated(ownFile)); !saved.ok()) {
            problems = saved.error();
        }
    }
    const std::string classFile = classProgressFile(folder, handIn.pupil.login);
    if (const Status saved = saveProgress(classFile, updated(classFile)); !saved.ok()) {
        problems += (problems.empty() ? "" : "; ") + saved.error();
    } else {
        giveToFolderOwner(classFile, own);
    }
    if (!problems.empty()) {
        return Status::failure("Успехи не записаны: " + problems);
    }
    return Done{};
}

// For each task, newestHandIns gives the file whose name sorts last; if readHandIn then fails, the
// task gets no entry and counts as not started.
Progress progressFromHandIns(const std::string& pupilFolder) {
    Progress progress;
    for (const auto& [task, file] : newestHandIns(pupilFolder)) {
        if (const Result<HandIn> handIn = readHandIn(file); handIn.ok()) {
            progress[task] = progressOf(handIn.value());
        }
    }
    return progress;
}

} // namespace kuzbrik::classroom
