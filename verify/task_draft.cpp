#include "verify/task_draft.h"

#include "field/field_file.h"
#include "field/field_ops.h"
#include "files/hint_file.h"
#include "files/paths.h"
#include "text/encoding.h"
#include "text/textfile.h"
#include "verify/goal_parser.h"
#include "verify/task_for_check.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace kuzbrik {
namespace {

namespace fs = std::filesystem;

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string place(int x, int y) {
    return std::string(1, static_cast<char>('a' + x - 1)) + std::to_string(kFieldSize + 1 - y);
}

// One file of the task: where it goes, as the data folder names it, and its bytes.
struct PendingFile {
    std::string path;
    std::string displayName;
    std::string bytes;
    std::string temporary;
};

Result<std::vector<PendingFile>> filesOf(const std::string& dataDir, const TaskDraft& draft) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> parts = {
        {{"usl", draft.name + ".kzb"}, formatFieldFile(draft.cells)},
        {{"usl", draft.name + ".usl"}, encodeFileText(joinedLines(draft.statement))},
        {{"usl", draft.name + ".goal"}, encodeFileText(draft.goal)},
        {{"usl", draft.name + ".bgd"}, draft.background},
        {{"usl", draft.name + ".pic"}, draft.picture},
        {{"podskazki", draft.name + ".pds"}, encodeHintFile(draft.solution)},
    };
    std::vector<PendingFile> files;
    for (const auto& [names, bytes] : parts) {
        const std::optional<std::string> path = dataPath(dataDir, names);
        if (!path) {
            return Result<std::vector<PendingFile>>::failure("имя задачи «" + draft.name +
                                                             "» не годится для файла");
        }
        files.push_back({*path, names[0] + "/" + names[1], bytes, {}});
    }
    if (!draft.tale.empty()) {
        const std::optional<std::string> tale = dataPath(dataDir, {"skazka", draft.name + ".txt"});
        if (tale) {
            files.push_back(
                {*tale, "skazka/" + draft.name + ".txt", encodeFileText(joinedLines(draft.tale)), {}});
        }
    }
    return files;
}

// Writes the bytes to a new temporary file beside `path`; a failure gives the reason.
Status writeTemporary(PendingFile& file) {
    const fs::path target(file.path);
    std::error_code ignored;
    fs::create_directories(target.parent_path(), ignored);
    // Named like every other save's temporary file, so a killed save's leftover is cleared later.
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".kuzbrik-" +
                                                   std::to_string(::getpid()) + "-XXXXXX.tmp"))
                              .string();
    const int descriptor = ::mkstemps(pattern.data(), 4);
    if (descriptor < 0) {
        return Status::failure(describeFileError(errno));
    }
    file.temporary = pattern;
    const char* data = file.bytes.data();
    std::size_t left = file.bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, left);
        if (written < 0) {
            const int error = errno;
            ::close(descriptor);
            return Status::failure(describeFileError(error));
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // mkstemp makes the file private; a task's files get the modes the user's umask gives new files.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool done = ::fchmod(descriptor, 0666 & ~mask) == 0 && ::fsync(descriptor) == 0;
    const int error = errno;
    if (::close(descriptor) != 0 || !done) {
        return Status::failure(describeFileError(done ? errno : error));
    }
    return Done{};
}

// A file that is there but may not be replaced: not a regular file, or write-protected.
Status checkReplaceable(const PendingFile& file) {
    struct stat info {};
    if (::stat(file.path.c_str(), &info) != 0) {
        return Done{}; // a new file
    }
    if (!S_ISREG(info.st_mode)) {
        return Status::failure("это не обычный файл");
    }
    if ((info.st_mode & S_IWUSR) == 0 || ::access(file.path.c_str(), W_OK) != 0) {
        return Status::failure("файл защищён от записи");
    }
    return Done{};
}

void removeTemporaries(const std::vector<PendingFile>& files) {
    for (const PendingFile& file : files) {
        if (!file.temporary.empty()) {
            std::remove(file.temporary.c_str());
        }
    }
}

} // namespace

Status checkTaskName(const std::string& name) {
    if (name.empty()) {
        return Status::failure("у задачи нет имени");
    }
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
        return Status::failure("в имени задачи не может быть знаков «/» и нулевых символов");
    }
    if (name == "." || name == ".." || name.find("..") != std::string::npos) {
        return Status::failure("в имени задачи не может быть двух точек подряд");
    }
    if (name.front() == ' ' || name.back() == ' ' || name.front() == '.') {
        return Status::failure("имя задачи не может начинаться с пробела или точки и кончаться пробелом");
    }
    return Done{};
}

std::vector<std::string> fieldProblems(const Grid& cells) {
    std::vector<std::string> problems;
    int starts = 0;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const TCell& cell = cells[x][y];
            starts += cell.kind == kStart ? 1 : 0;
            if (cell.kind == kUnknownColour && std::none_of(cell.colors.begin() + 1, cell.colors.end(),
                                                            [](int c) { return c >= 1 && c <= 4; })) {
                problems.push_back("у кубика случайного цвета на клетке " + place(x, y) +
                                   " не выбран ни один цвет");
            }
            if (cell.kind == kLetterCube && cell.letter.empty()) {
                problems.push_back("у кубика с буквой на клетке " + place(x, y) + " нет буквы");
            }
        }
    }
    if (starts == 0) {
        problems.insert(problems.begin(), "на поле нет клетки старта");
    }
    return problems;
}

Board draftBoard(const Grid& cells) {
    Board board;
    board.startCount = 0;
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            board.taskPole[x][y] = cells[x][y];
            board.startCount += cells[x][y].kind == kStart ? 1 : 0;
        }
    }
    resetField(board);
    return board;
}

bool DraftCheck::saveable() const {
    return problems.empty() && report.planned > 0 && report.failed == 0 && !report.cancelled &&
           report.programProblem.empty();
}

DraftCheck checkDraft(const TaskDraft& draft, const CheckHooks& hooks) {
    DraftCheck check;
    if (const Status name = checkTaskName(draft.name); !name.ok()) {
        check.problems.push_back(name.error());
    }
    for (std::string& problem : fieldProblems(draft.cells)) {
        check.problems.push_back(std::move(problem));
    }
    // Without a name there is no file to name yet: the message points at the goal's tab.
    const GoalParse goal = draft.name.empty() ? parseGoalAt(draft.goal, kGoalTabPlace, "цели")
                                              : parseGoal(draft.goal, "usl/" + draft.name + ".goal");
    check.problems.insert(check.problems.end(), goal.errors.begin(), goal.errors.end());
    if (goal.errors.empty() && !goal.goal) {
        check.problems.push_back("у задачи нет цели: напишите хотя бы одно условие");
    }
    if (!check.problems.empty()) {
        return check;
    }
    check.report = checkAllVariants(draftBoard(draft.cells), *goal.goal, draft.solution, {}, hooks);
    return check;
}

Status saveTaskDraft(const std::string& dataDir, const TaskDraft& draft) {
    const std::string lead = "Не удалось сохранить задачу: ";
    Result<std::vector<PendingFile>> pending = filesOf(dataDir, draft);
    if (!pending.ok()) {
        return Status::failure(lead + pending.error());
    }
    std::vector<PendingFile>& files = pending.value();
    const auto notWritten = [&lead](const PendingFile& file, const std::string& reason) {
        return Status::failure(lead + "файл " + file.displayName + " не записан: " + reason);
    };
    for (const PendingFile& file : files) {
        if (const Status replaceable = checkReplaceable(file); !replaceable.ok()) {
            return notWritten(file, replaceable.error());
        }
    }
    for (PendingFile& file : files) {
        if (const Status written = writeTemporary(file); !written.ok()) {
            removeTemporaries(files);
            return notWritten(file, written.error());
        }
    }
    for (PendingFile& file : files) {
        if (std::rename(file.temporary.c_str(), file.path.c_str()) != 0) {
            const int code = errno;
            removeTemporaries(files);
            return notWritten(file, describeFileError(code));
        }
        file.temporary.clear();
    }
    for (const PendingFile& file : files) {
        removeStaleTemporaries(fs::path(file.path).parent_path().string());
    }
    return Done{};
}

bool taskExists(const std::string& dataDir, const std::string& name) {
    const std::vector<std::string> names = taskNames(dataDir);
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace kuzbrik
