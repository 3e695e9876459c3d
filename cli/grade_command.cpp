// kuzbrik-cli grade: every program file of a pupils' folder on every variant of a task, as CSV.
#include "cli/commands.h"
#include "cli/output.h"

#include "cli/arguments.h"
#include "files/results.h"
#include "text/file_set.h"
#include "verify/grade.h"
#include "verify/task_for_check.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <thread>

namespace kuzbrik::cli {
namespace {

constexpr long long kMaxJobs = 256;

struct GradeRequest {
    std::string dataDir;
    std::string task;
    std::string folder;
    std::string out; // empty: the CSV goes to stdout
    int jobs = 1;
    CheckOptions options;
};

std::optional<long long> readNumberOption(const ParsedArguments& parsed, const std::string& name,
                                          long long min, long long max, bool& bad) {
    if (!parsed.options.count(name)) {
        return std::nullopt;
    }
    const std::optional<long long> value = parseInteger(parsed.options.at(name), min, max);
    if (!value) {
        usageError(name + ": нужно целое число от " + std::to_string(min) + " до " + std::to_string(max));
        bad = true;
    }
    return value;
}

std::optional<GradeRequest> readGradeRequest(const std::vector<std::string>& args) {
    const Result<ParsedArguments> read =
        parseArguments(args, {"--data", "--task", "--jobs", "--max-lines", "--out"}, {});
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
    GradeRequest request{parsed.options.at("--data"),
                         parsed.options.at("--task"),
                         parsed.positional.front(),
                         parsed.options.count("--out") ? parsed.options.at("--out") : "",
                         static_cast<int>(std::max(1U, std::thread::hardware_concurrency())),
                         {}};
    bool bad = false;
    if (const auto jobs = readNumberOption(parsed, "--jobs", 1, kMaxJobs, bad)) {
        request.jobs = static_cast<int>(*jobs);
    }
    if (const auto limit =
            readNumberOption(parsed, "--max-lines", 0, std::numeric_limits<long long>::max(), bad)) {
        request.options.run.lineLimit = *limit;
    }
    return bad ? std::nullopt : std::optional<GradeRequest>(request);
}

// A table for a device or a pipe (/dev/null, /dev/stdout, a named pipe) is written straight into it;
// a file is replaced whole, through a temporary file beside it, so a failed write leaves the old one.
Status writeTable(const std::string& path, const std::string& csv) {
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::status(path, ec).type();
    if (type != std::filesystem::file_type::character && type != std::filesystem::file_type::fifo) {
        return saveFile(path, csv);
    }
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    if (stream == nullptr) {
        return Status::failure("Не удалось записать файл " + path + ": " + describeFileError(errno));
    }
    const bool written = std::fwrite(csv.data(), 1, csv.size(), stream) == csv.size();
    const int writeError = errno;
    if (std::fclose(stream) != 0 || !written) {
        return Status::failure("Не удалось записать файл " + path + ": " +
                               describeFileError(written ? errno : writeError));
    }
    return Done{};
}

} // namespace

int gradeCommand(const std::vector<std::string>& args) {
    const std::optional<GradeRequest> request = readGradeRequest(args);
    if (!request) {
        return kExitUsage;
    }
    // A task save killed mid-way is finished or undone before the folder is read.
    if (const Status recovered = recoverFileSets(request->dataDir); !recovered.ok()) {
        printError(recovered.error());
    }
    const TaskForCheck task = loadTaskForCheck(request->dataDir, request->task);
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
    const std::vector<GradeRow> rows =
        gradePrograms(task.board, task.goal, programs.value(), request->options, request->jobs);
    const std::string csv = gradeCsv(rows);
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
    out() << gradeSummary(rows) << "\n";
    return kExitOk;
}

} // namespace kuzbrik::cli
