// kuzbrik-cli verify: a program, or every task's hint, on every variant of a task against its goal.
#include "cli/commands.h"
#include "cli/output.h"

#include "cli/arguments.h"
#include "files/hint_file.h"
#include "files/paths.h"
#include "files/program_file.h"
#include "text/escape.h"
#include "text/file_set.h"
#include "verify/check_all.h"
#include "verify/task_for_check.h"

#include <limits>
#include <optional>
#include <string>

namespace kuzbrik::cli {
namespace {

// Everything verify needs after parsing. task and program stay empty with --all, which is how
// verifyCommand picks the mode.
struct VerifyRequest {
    std::string dataDir;
    std::string task; // empty with --all
    std::string program;
    CheckOptions options;
};

// Accepts exactly one of two shapes, and --data is needed in both: --task with one positional
// program file and no --all, or --all with neither --task nor positionals. For example, --all plus
// a file is rejected, since oneTask and allTasks are then both false.
std::optional<VerifyRequest> readVerifyRequest(const std::vector<std::string>& args) {
    const Result<ParsedArguments> read = parseArguments(args, {"--data", "--task", "--max-lines"}, {"--all"});
    if (!read.ok()) {
        usageError(read.error());
        return std::nullopt;
    }
    const ParsedArguments& parsed = read.value();
    const bool all = parsed.flags.count("--all") != 0;
    const bool oneTask = !all && parsed.options.count("--task") != 0 && parsed.positional.size() == 1;
    const bool allTasks = all && !parsed.options.count("--task") && parsed.positional.empty();
    if (!parsed.options.count("--data") || oneTask == allTasks) {
        usageError("команде verify нужны --data ПАПКА и либо --task ЗАДАЧА с файлом программы, либо --all");
        return std::nullopt;
    }
    VerifyRequest request{parsed.options.at("--data"),
                          all ? "" : parsed.options.at("--task"),
                          all ? "" : parsed.positional.front(),
                          {}};
    // --max-lines goes through readNumberOption with a range of 0 up to the largest long long,
    // into request.options.run.lineLimit. A rejected value ends the command with the usage exit
    // code.
    if (!readNumberOption(parsed, "--max-lines", 0, std::numeric_limits<long long>::max(),
                          request.options.run.lineLimit)) {
        return std::nullopt;
    }
    return request;
}

// A line of the report. Task names, goal lines and file names may hold anything, so the line is
// escaped for the terminal as the messages on stderr are.
void printLine(const std::string& line) {
    out() << escapedControls(line) << "\n";
}

// Prints every load error of the task and gives the usage exit code, so a broken task is reported
// as bad input rather than as a failed check.
int reportTaskErrors(const TaskForCheck& task) {
    for (const std::string& error : task.errors) {
        printError(error);
    }
    return kExitUsage;
}

// Prints the failing variants with `prefix`, and returns the report.
CheckReport verifyLines(const TaskForCheck& task, const std::vector<std::string>& lines,
                        const CheckOptions& options, const std::string& prefix) {
    // An unprepared program still goes to checkPreparedProgram, but only its problem is printed.
    // The failure hook stays silent so the problem is not repeated for every variant.
    PreparedProgram program = prepareProgram(lines);
    if (!program.ready) {
        printLine(prefix + program.problem);
    }
    CheckHooks hooks;
    hooks.failure = [&](const VariantFailure& failure) {
        if (program.ready) {
            printLine(prefix + "variant " + variantText(failure.variant) + ": " + failure.reason);
        }
    };
    const CheckReport report = checkPreparedProgram(task.board, task.goal, program, options, hooks);
    // When the checker sampled variants instead of trying them all, the report says how many of
    // the task's variants were planned.
    if (report.sampled) {
        printLine(prefix + "sample of " + std::to_string(report.planned) + " variants out of " +
                  variantText(report.taskVariants));
    }
    return report;
}

int verifyProgram(const VerifyRequest& request) {
    const TaskForCheck task = loadTaskForCheck(request.dataDir, request.task);
    if (!task.ok) {
        return reportTaskErrors(task);
    }
    const LinesResult file = readProgramFile(request.program);
    if (!file.ok()) {
        return usageError(file.error());
    }
    // An empty program file is not checked and gets its own exit code.
    if (file.value().empty()) {
        out() << "empty\n";
        return kExitEmpty;
    }
    const CheckReport report = verifyLines(task, file.value(), request.options, "");
    out() << report.passed << " passed, " << report.failed << " failed\n";
    return report.failed == 0 ? kExitOk : kExitFailed;
}

// Every task's hint, run as a demonstration; a task without a hint or a usable goal counts as failed.
int verifyAllHints(const VerifyRequest& request) {
    // The hints run with hintDemo set, on a copy, so the request's options stay as parsed.
    CheckOptions options = request.options;
    options.run.hintDemo = true;
    long long passed = 0;
    long long failed = 0;
    bool everyTaskChecked = true;
    const Result<std::vector<std::string>> names = listTasks(request.dataDir);
    if (!names.ok()) {
        return usageError(names.error());
    }
    for (const std::string& name : names.value()) {
        const TaskForCheck task = loadTaskForCheck(request.dataDir, name);
        const std::optional<std::string> hintPath = hintFilePath(request.dataDir, name);
        // A hint path that is absent or not a regular file counts as a missing hint, just like an
        // unreadable one.
        const LinesResult hint = hintPath && isRegularFile(*hintPath) ? readHintFile(*hintPath)
                                                                      : LinesResult::failure("нет подсказки");
        if (!task.ok || !hint.ok()) {
            // Task load errors are shown before a missing hint. Only the first task error is
            // printed, and the hint's own error text is never shown.
            printLine(name + ": " + (task.ok ? "нет подсказки" : task.errors.front()));
            everyTaskChecked = false;
            continue;
        }
        const CheckReport report = verifyLines(task, hint.value(), options, name + ": ");
        printLine(name + ": " + std::to_string(report.passed) + " passed, " + std::to_string(report.failed) +
                  " failed");
        passed += report.passed;
        failed += report.failed;
    }
    out() << passed << " passed, " << failed << " failed\n";
    // One skipped task makes the exit a failure even when every checked variant passed.
    return failed == 0 && everyTaskChecked ? kExitOk : kExitFailed;
}

} // namespace

int verifyCommand(const std::vector<std::string>& args) {
    const std::optional<VerifyRequest> request = readVerifyRequest(args);
    if (!request) {
        return kExitUsage;
    }
    // A task save killed mid-way is finished or undone before the folder is read.
    if (const Status recovered = recoverFileSets(request->dataDir); !recovered.ok()) {
        // A recovery error is reported, yet the command goes on to read the folder.
        printError(recovered.error());
    }
    // An empty task name means --all, as readVerifyRequest leaves it.
    return request->task.empty() ? verifyAllHints(*request) : verifyProgram(*request);
}

} // namespace kuzbrik::cli
