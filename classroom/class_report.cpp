// The class's table: the newest hand-in of every pupil and task, checked again on every variant.
#include "classroom/class_report.h"

#include <memory>

#include "classroom/hand_in.h"
#include "classroom/parallel_for.h"
#include "verify/task_for_check.h"

#include <algorithm>
#include <utility>

namespace kuzbrik::classroom {
namespace {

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
        cell.failingBoard = std::make_shared<const Board>(
            runVariantBoard(task.board, task.goal, program, options.check.run, report.firstFailure->variant)
                .board);
    }
    return cell;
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

std::optional<std::string> ReportCache::taskOf(const std::string& handInFile) {
    {
        const std::lock_guard lock(mutex_);
        if (const auto it = tasks_.find(handInFile); it != tasks_.end()) {
            return it->second;
        }
    }
    std::optional<std::string> task = handInTask(handInFile); // read outside the lock: the share may be slow
    if (task) {
        const std::lock_guard lock(mutex_);
        tasks_.emplace(handInFile, *task);
    }
    return task;
}

Result<ClassReport> buildReport(const ClassFolder& folder, const ReportOptions& options) {
    Result<std::vector<TaskForCheck>> tasks = loadTasks(folder);
    if (!tasks.ok()) {
        return Result<ClassReport>::failure(tasks.error());
    }
    ClassReport report{folder.title, folder.tasks, {}};
    const std::vector<std::string> logins = pupilLogins(folder);
    const auto [begin, end] = shardRange(logins.size(), options.shard);
    for (std::size_t i = begin; i < end; ++i) {
        ReportRow row;
        row.pupil.login = logins[i];
        row.cells.resize(folder.tasks.size());
        report.rows.push_back(std::move(row));
    }
    // A pupil is one work item: the pupil's folder is listed once and the newest hand-in of each
    // task checked, so the threads start and meet once for the whole table.
    std::atomic<bool> cancelled{false};
    std::vector<PreparedProgram> programs(
        static_cast<std::size_t>(parallelThreads(report.rows.size(), options.jobs)));
    parallelFor(report.rows.size(), options.jobs, [&](std::size_t row, int worker) {
        if (cancelled || (options.cancel && options.cancel->load(std::memory_order_relaxed))) {
            cancelled = true; // the other pupils' folders are not even listed
            return;
        }
        const std::string own = pupilFolder(folder, report.rows[row].pupil.login);
        const auto handIns =
            options.cache
                ? newestHandIns(own, [&](const std::string& file) { return options.cache->taskOf(file); })
                : newestHandIns(own);
        for (const auto& [task, file] : handIns) {
            const auto at = std::find(folder.tasks.begin(), folder.tasks.end(), task);
            if (at == folder.tasks.end() || cancelled) {
                continue;
            }
            std::optional<ReportCell> cell = options.cache ? options.cache->find(file) : std::nullopt;
            if (!cell) {
                cell = checkHandIn(tasks.value()[static_cast<std::size_t>(at - folder.tasks.begin())], file,
                                   options, programs[static_cast<std::size_t>(worker)]);
                if (!cell) {
                    cancelled = true;
                    continue;
                }
                if (options.cache) {
                    options.cache->keep(file, *cell);
                }
            }
            report.rows[row].cells[static_cast<std::size_t>(at - folder.tasks.begin())] = std::move(*cell);
        }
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
