// kuzbrik-cli class report: the class's table, every pupil's newest hand-in of every task checked
// again on every variant, as CSV (and a printable HTML page), for the whole class or one shard of it.
#include "cli/commands.h"
#include "cli/output.h"

#include "classroom/class_report.h"
#include "cli/arguments.h"
#include "cli/shard_option.h"
#include "cli/table_file.h"
#include "text/file_set.h"

#include <cstdio>
#include <limits>
#include <optional>
#include <thread>

namespace kuzbrik::cli {
namespace {

// Everything one report run needs, filled by readRequest; options carries the job count, the line
// limit and the shard on to buildReport.
struct ClassReportRequest {
    std::string dir;
    std::string out;  // empty: the CSV goes to stdout
    std::string html; // empty: no page
    classroom::ReportOptions options;
};

// Exactly one positional word, the class folder, is required. An empty result makes
// classReportCommand return kExitUsage without printing anything more.
std::optional<ClassReportRequest> readRequest(const std::vector<std::string>& args) {
    const Result<ParsedArguments> read =
        parseArguments(args, {"--out", "--html", "--jobs", "--max-lines", "--shard"}, {});
    if (!read.ok()) {
        usageError(read.error());
        return std::nullopt;
    }
    const ParsedArguments& parsed = read.value();
    if (parsed.positional.size() != 1) {
        usageError("команде class report нужна папка класса");
        return std::nullopt;
    }
    ClassReportRequest request;
    request.dir = parsed.positional.front();
    request.out = parsed.options.count("--out") ? parsed.options.at("--out") : "";
    request.html = parsed.options.count("--html") ? parsed.options.at("--html") : "";
    // hardware_concurrency may report 0, so the default is raised to at least 1; on an 8-thread
    // machine jobs starts at 8. The line limit starts at whatever ReportOptions holds, so an
    // absent --max-lines keeps that value.
    long long jobs = std::max(1U, std::thread::hardware_concurrency());
    long long lineLimit = request.options.check.run.lineLimit;
    if (!readNumberOption(parsed, "--jobs", 1, kMaxJobs, jobs) ||
        !readNumberOption(parsed, "--max-lines", 0, std::numeric_limits<long long>::max(), lineLimit)) {
        return std::nullopt;
    }
    // jobs is narrowed to int only after it passed the 1..kMaxJobs range check above.
    request.options.jobs = static_cast<int>(jobs);
    request.options.check.run.lineLimit = lineLimit;
    if (!readShardOption(parsed, request.options.shard)) {
        return std::nullopt;
    }
    return request;
}

} // namespace

int classReportCommand(const std::vector<std::string>& args) {
    const std::optional<ClassReportRequest> request = readRequest(args);
    if (!request) {
        return kExitUsage;
    }
    const Result<classroom::ClassFolder> folder = classroom::openClass(request->dir);
    if (!folder.ok()) {
        return usageError(folder.error());
    }
    // A task save killed mid-way is finished or undone before the tasks are read.
    if (const Status recovered = recoverFileSets(folder.value().dataDir); !recovered.ok()) {
        // A failed recovery is printed, but the report still goes ahead.
        printError(recovered.error());
    }
    const Result<classroom::ClassReport> report = classroom::buildReport(folder.value(), request->options);
    if (!report.ok()) {
        return usageError(report.error());
    }
    // The header row is written only when the shard index is 1, so the shards' outputs, joined in
    // order, form one table.
    const std::string csv = classroom::reportCsv(report.value(), request->options.shard.index == 1);
    // The page is written before the CSV; if it cannot be written, the command ends with a usage
    // error and no CSV is produced.
    if (!request->html.empty()) {
        if (const Status written = writeTable(request->html, classroom::reportHtml(report.value()));
            !written.ok()) {
            return usageError(written.error());
        }
    }
    const std::string summary = classroom::reportSummary(report.value());
    // With the table on stdout, the summary goes to stderr so that a redirect captures only the
    // CSV. stdout is flushed first so the table is out before the summary appears.
    if (request->out.empty()) {
        out() << csv;
        std::fflush(stdout);
        err() << summary << "\n";
        return kExitOk;
    }
    if (const Status written = writeTable(request->out, csv); !written.ok()) {
        return usageError(written.error());
    }
    // With the table in a file, stdout is free and carries the summary instead.
    out() << summary << "\n";
    return kExitOk;
}

} // namespace kuzbrik::cli
