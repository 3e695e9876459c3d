/*
 * Loads what a check needs of one task from the data folder, and lists the tasks there.
 * readTaskField finds the usl folder and then the field file, matching both names without regard
 * to case, and fills the board's cells and start count. loadTaskForCheck stops at the first
 * failure: a missing or unreadable field, a missing goal file, or a goal with errors. It sets ok
 * only when both the field and the goal have loaded. listTasks reports which step failed, while
 * taskNames passes its result straight on.
 */
#include "verify/task_for_check.h"

#include "field/field_file.h"
#include "field/field_ops.h"
#include "field/task_files.h"
#include "verify/folder_listing.h"
#include "verify/goal_file.h"
#include "verify/goal_words.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace kuzbrik {
namespace {

constexpr const char* kTaskFolder = "usl";
constexpr std::string_view kFieldExtension = ".kzb";

// The field of the task, or a message in `errors`.
bool readTaskField(const std::string& dataDir, const std::string& taskName, Board& board,
                   std::vector<std::string>& errors) {
    // Messages name the file with the task name as asked, not as it was found on disk.
    const std::string displayName = std::string(kTaskFolder) + "/" + taskName + std::string(kFieldExtension);
    const std::optional<std::string> folder = findFileIgnoringCase(dataDir, kTaskFolder);
    // The field file is looked for only when usl exists, so a missing folder and a missing file
    // give the same "not found" message.
    const std::optional<std::string> path =
        folder ? findFileIgnoringCase(*folder, taskName + std::string(kFieldExtension)) : std::nullopt;
    if (!path) {
        errors.push_back("Файл " + displayName + " не найден");
        return false;
    }
    const Result<FieldFile> field = readFieldFile(*path, displayName);
    if (!field.ok()) {
        errors.push_back("Не удалось загрузить задачу: " + field.error());
        return false;
    }
    board.taskPole = field.value().cells;
    board.startCount = field.value().startCount;
    // The reset comes after taskPole and startCount are set, so the working field starts from this
    // task's cells.
    resetField(board);
    return true;
}

} // namespace

TaskForCheck loadTaskForCheck(const std::string& dataDir, const std::string& taskName) {
    TaskForCheck task;
    // A field failure returns at once with ok false, and the goal is never read.
    if (!readTaskField(dataDir, taskName, task.board, task.errors)) {
        return task;
    }
    GoalFile goal = loadTaskGoal(dataDir, taskName);
    if (!goal.exists) {
        task.errors.push_back("У задачи " + taskName + " нет файла с целью " + kTaskFolder + "/" + taskName +
                              ".goal");
        return task;
    }
    if (!goal.goal) {
        // errors is still empty here, because readTaskField adds to it only on failure, so the
        // goal's messages become the whole list.
        task.errors = std::move(goal.errors);
        return task;
    }
    task.goal = std::move(*goal.goal);
    task.ok = true;
    return task;
}

Result<std::vector<std::string>> listTasks(const std::string& dataDir) {
    using Names = Result<std::vector<std::string>>;
    // The data folder itself is read first, so a missing or unreadable folder reports its own
    // error instead of "no usl folder".
    const Result<std::vector<std::filesystem::path>> data = folderEntries(dataDir);
    if (!data.ok()) {
        return Names::failure(data.error());
    }
    const std::optional<std::string> folder = findFileIgnoringCase(dataDir, kTaskFolder);
    if (!folder) {
        return Names::failure("в папке " + dataDir + " нет папки " + kTaskFolder + " с задачами");
    }
    const Result<std::vector<std::filesystem::path>> entries = folderEntries(*folder);
    if (!entries.ok()) {
        return Names::failure(entries.error());
    }
    std::vector<std::string> names;
    for (const std::filesystem::path& path : entries.value()) {
        // Only the extension is lowered: "Поезд.KZB" counts and is listed as "Поезд", keeping its
        // case.
        if (lowerCase(path.extension().string()) == kFieldExtension) {
            names.push_back(path.stem().string());
        }
    }
    if (names.empty()) {
        return Names::failure("в папке " + *folder + " нет ни одной задачи (файлов " +
                              std::string(kFieldExtension) + ")");
    }
    // Sorted by plain std::string comparison, so the order is byte order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> taskNames(const std::string& dataDir) {
    return listTasks(dataDir).value();
}

} // namespace kuzbrik
