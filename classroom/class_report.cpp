// The class's table: the newest hand-in of every pupil and task, checked again on every variant.
#include "classroom/class_report.h"

#include "classroom/hand_in.h"
#include "classroom/parallel_for.h"
#include "verify/task_for_check.h"

#include <algorithm>
#include <utility>

namespace kuzbrik::classroom {
namespace {

// A pupil's hand-in of a class task, waiting for its check.
struct WorkItem {
    std::size_t row = 0;
    std::size_t task = 0;
    std::string file;
};

Result<std::vector<TaskForCheck>> loadTasks(const ClassFolder& folder) {
    std::vector<TaskForCheck> tasks;
    for (const std::string& name : folder.tasks) {
        TaskForCheck task = loadTaskForCheck(folder.dataDir, name);
        if (!task.ok) {
            std::string reasons;
            for (const std::string& error : task.errors) {
                reasons += (reasons.empty() ? "" : "; ") + error;
            }
            return Result<std::vector<TaskForCheck>>::failure("задачу «" + name + "» класса " + folder.dir +
                                                              " нельзя проверить: " + reasons);
        }
        tasks.push_back(std::move(task));
    }
    return tasks;
}

// The hand-in read and checked on every variant, translated into the worker's own program, whose
// half-megabyte tables are reused rather than allocated and faulted in for every hand-in; a hand-in that
// cannot be read fails every variant with the reason, as a program that does not translate does. Empty when
// the check was cancelled.
std::optional<ReportCell> checkHandIn(const TaskForCheck& task, const std::string& file,
                                      const ReportOptions& options, PreparedProgram& program) {
    ReportCell cell;
    cell.handInFile = file;
    Result<HandIn> handIn = readHandIn(file);
    if (handIn.ok()) {
        cell.pupilName = handIn.value().pupil.displayName;
        cell.progress.time = handIn.value().time;
        cell.progress.hintsWatched = handIn.value().hintsWatched;
        prepareProgramInto(program, std::move(handIn.value().program));
    } else {
        program.ready = false;
        program.problem = handIn.error();
    }
    CheckHooks hooks;
    hooks.cancel = options.cancel;
    const CheckReport report = checkPreparedProgram(task.board, task.goal, program, options.check, hooks);
    if (report.cancelled) {
        return std::nullopt;
    }
    cell.progress.passed = report.passed;
    cell.progress.total = report.planned;
    cell.progress.mark = markOf(report.passed, report.planned);
    if (report.firstFailure) {
        cell.firstFailing = report.firstFailure->variant;
        cell.reason = report.firstFailure->reason;
        cell.failingBoard =
            runVariantBoard(task.board, task.goal, program, options.check.run, report.firstFailure->variant)
                .board;
    }
    return cell;
}

// The newest hand-in of each class task of each pupil.
std::vector<WorkItem> handInsToCheck(const ClassFolder& folder, const std::vector<ReportRow>& rows,
                                     int jobs) {
    std::vector<std::vector<std::pair<std::string, std::string>>> newest(rows.size());
    parallelFor(rows.size(), jobs, [&](std::size_t i, int) {
        newest[i] = newestHandIns(pupilFolder(folder, rows[i].pupil.login));
    });
    std::vector<WorkItem> items;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const auto& [task, file] : newest[row]) {
            const auto at = std::find(folder.tasks.begin(), folder.tasks.end(), task);
            if (at != folder.tasks.end()) {
                items.push_back({row, static_cast<std::size_t>(at - folder.tasks.begin()), file});
            }
        }
    }
    return items;
}

// The pupil is shown by the name of the newest hand-in that has one.
void finishRow(ReportRow& row) {
    std::string newestTime;
    for (const ReportCell& cell : row.cells) {
        if (cell.progress.mark == TaskMark::Solved) {
            ++row.solved;
        }
        if (!cell.pupilName.empty() && cell.progress.time >= newestTime) {
            newestTime = cell.progress.time;
            row.pupil.displayName = cell.pupilName;
        }
    }
}

} // namespace

std::optional<ReportCell> ReportCache::find(const std::string& handInFile) const {
    const std::lock_guard lock(mutex_);
    const auto it = cells_.find(handInFile);
    if (it == cells_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void ReportCache::keep(const std::string& handInFile, const ReportCell& cell) {
    const std::lock_guard lock(mutex_);
    cells_.insert_or_assign(handInFile, cell);
}

Result<ClassReport> buildReport(const ClassFolder& folder, const ReportOptions& options) {
    Result<std::vector<TaskForCheck>> tasks = loadTasks(folder);
    if (!tasks.ok()) {
        return Result<ClassReport>::failure(tasks.error());
    }
    ClassReport report{folder.title, folder.tasks, {}};
    const std::vector<std::string> logins = pupilLogins(folder);
    const ReportCell emptyCell;
    const auto [begin, end] = shardRange(logins.size(), options.shard);
    for (std::size_t i = begin; i < end; ++i) {
        ReportRow row;
        row.pupil.login = logins[i];
        // Copies of an empty cell rather than resize(): value-initialising a cell would zero all of its
        // room for a board (14 KB), touching memory the empty cells never use.
        row.cells.assign(folder.tasks.size(), emptyCell);
        report.rows.push_back(std::move(row));
    }
    const std::vector<WorkItem> items = handInsToCheck(folder, report.rows, options.jobs);
    std::atomic<bool> cancelled{false};
    std::vector<PreparedProgram> programs(
        static_cast<std::size_t>(parallelThreads(items.size(), options.jobs)));
    parallelFor(items.size(), options.jobs, [&](std::size_t i, int worker) {
        const WorkItem& item = items[i];
        std::optional<ReportCell> cell = options.cache ? options.cache->find(item.file) : std::nullopt;
        if (!cell) {
            cell = checkHandIn(tasks.value()[item.task], item.file, options,
                               programs[static_cast<std::size_t>(worker)]);
            if (!cell) {
                cancelled = true;
                return;
            }
            if (options.cache) {
                options.cache->keep(item.file, *cell);
            }
        }
        report.rows[item.row].cells[item.task] = std::move(*cell);
    });
    if (cancelled) {
        return Result<ClassReport>::failure("Проверка остановлена");
    }
    for (ReportRow& row : report.rows) {
        finishRow(row);
    }
    return report;
}

std::string reportSummary(const ClassReport& report) {
    int solved = 0;
    for (const ReportRow& row : report.rows) {
        solved += row.solved;
    }
    return std::to_string(report.rows.size()) + " pupils, " + std::to_string(report.tasks.size()) +
           " tasks: " + std::to_string(solved) + " of " +
           std::to_string(report.rows.size() * report.tasks.size()) + " solved on every variant";
}

} // namespace kuzbrik::classroom
