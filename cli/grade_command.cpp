// kuzbrik-cli grade: every program file of a pupils' folder on every variant of a task, as CSV.
#include "cli/commands.h"
#include "cli/output.h"

#include "classroom/class_report.h"
#include "cli/arguments.h"
#include "cli/shard_option.h"
#include "cli/table_file.h"
#include "text/file_set.h"
#include "verify/grade.h"
#include "verify/task_for_check.h"

#include <cstdio>
#include <limits>
#include <optional>
#include <thread>

namespace kuzbrik::cli {
namespace {

// Options of one grade run; shard selects which contiguous block of the program files this process
// grades.
struct GradeRequest {
    std::string dataDir;
    std::string task;
    std::string folder;
    std::string out; // empty: the CSV goes to stdout
    int jobs = 1;
    CheckOptions options;
    classroom::Shard shard;
};

// --data, --task and exactly one positional path, a folder or a single program file, are all
// required; a missing one gives a single usage message.
std::optional<GradeRequest> readGradeRequest(const std::vector<std::string>& args) {
    const Result<ParsedArguments> read =
        parseArguments(args, {"--data", "--task", "--jobs", "--max-lines", "--out", "--shard"}, {});
    if (!read.ok()) {
        usageError(read.error());
        return std::nullopt;
    }
    const ParsedArguments& parsed = read.value();
    if (!parsed.options.count("--data") || !parsed.options.count("--task") || parsed.positional.size() != 1) {
        usageError("команде grade нужны --data ПАПКА, --task ЗАДАЧА и папка с программами учеников или файл "
                   "программы");
        return std::nullopt;
    }
    // Initialised in member order: data folder, task, pupils' path, output file or empty, job
    // count from the hardware (at least 1), then default CheckOptions and Shard.
    GradeRequest request{parsed.options.at("--data"),
                         parsed.options.at("--task"),
                         parsed.positional.front(),
                         parsed.options.count("--out") ? parsed.options.at("--out") : "",
                         static_cast<int>(std::max(1U, std::thread::hardware_concurrency())),
                         {},
                         {}};
    long long jobs = request.jobs;
    long long lineLimit = request.options.run.lineLimit;
    // The readers short-circuit, so a bad --jobs stops before --max-lines and --shard are read.
    // The request is returned only when all three pass.
    if (!readNumberOption(parsed, "--jobs", 1, kMaxJobs, jobs) ||
        !readNumberOption(parsed, "--max-lines", 0, std::numeric_limits<long long>::max(), lineLimit) ||
        !readShardOption(parsed, request.shard)) {
        return std::nullopt;
    }
    // Narrowing to int happens only after the 1..kMaxJobs check.
    request.jobs = static_cast<int>(jobs);
    request.options.run.lineLimit = lineLimit;
    return request;
}

} // namespace

int gradeCommand(const std::vector<std::string>& args) {
    const std::optional<GradeRequest> request = readGradeRequest(args);
    if (!request) {
        return kExitUsage;
    }
    // A task save killed mid-way is finished or undone before the folder is read.
    if (const Status recovered = recoverFileSets(request->dataDir); !recovered.ok()) {
        // Recovery failure is only printed; grading continues.
        printError(recovered.error());
    }
    const TaskForCheck task = loadTaskForCheck(request->dataDir, request->task);
    // A task can fail to load for several reasons at once; each one is printed on its own line
    // before the usage exit.
    if (!task.ok) {
        for (const std::string& error : task.errors) {
            printError(error);
        }
        return kExitUsage;
    }
    const Result<std::vector<std::string>> programs = programsToGrade(request->folder);
    if (!programs.ok()) {
        return usageError(programs.error());
    }
    // A shard grades its contiguous block of the sorted files; only the first one writes the header.
    const std::vector<std::string>& all = programs.value();
    // shardRange returns a half-open pair of indices into all, and the block below copies exactly
    // that slice.
    const auto [begin, end] = classroom::shardRange(all.size(), request->shard);
    // The casts turn the unsigned indices into iterator offsets. The copy means gradePrograms sees
    // only this shard's paths.
    const std::vector<std::string> block(all.begin() + static_cast<std::ptrdiff_t>(begin),
                                         all.begin() + static_cast<std::ptrdiff_t>(end));
    // Each path in block is run on the task's board and compared with its goal, spread over
    // request->jobs workers.
    const std::vector<GradeRow> rows =
        gradePrograms(task.board, task.goal, block, request->options, request->jobs);
    const std::string csv = gradeCsv(rows, request->shard.index == 1);
    // The summary goes to stderr when the CSV takes stdout, after a flush, so a redirect captures
    // only the table.
    if (request->out.empty()) {
        out() << csv;
        std::fflush(stdout);
        err() << gradeSummary(rows) << "\n";
        return kExitOk;
    }
    const Status written = writeTable(request->out, csv);
    if (!written.ok()) {
        return usageError(written.error());
    }
    // With the CSV in a file, the summary goes to stdout.
    out() << gradeSummary(rows) << "\n";
    return kExitOk;
}

} // namespace kuzbrik::cli
