/*
 * Grades pupils' programs against one task and goal. programsToGrade turns a path into the files
 * to grade: either a single file, or the sorted .prg files of a folder. gradePrograms hands these
 * files out among threads through a shared atomic index, and gradeOne reads, prepares and checks
 * each one into its own preallocated row. gradeCsv and gradeSummary then render the finished rows.
 */
#include "verify/grade.h"

#include "field/task_files.h"
#include "files/program_file.h"
#include "text/case_fold.h"
#include "text/encoding.h"
#include "verify/csv_field.h"
#include "verify/folder_listing.h"
#include "verify/goal_words.h"
#include "verify/variant_runner.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <utility>

namespace kuzbrik {
namespace {

constexpr std::string_view kProgramExtension = ".prg";

PreparedProgram unusableProgram(std::string reason) {
    PreparedProgram program;
    program.problem = std::move(reason);
    return program;
}

GradeRow gradeOne(const Board& task, const Goal& goal, const std::string& path, const CheckOptions& options) {
    GradeRow row;
    row.file = decodeFileText(std::filesystem::path(path).filename().string());
    // The program is read before preparation. A read error becomes an unusable program carrying
    // that error as its reason, so the row still goes through checkPreparedProgram.
    LinesResult file = readProgramFile(path);
    // Made once, in place: a translated program's tables take half a megabyte, and a second one
    // alive beside it makes the allocator hand memory back and fault it in again for every file. A
    // file that cannot be read fails every variant with its reason, as one that does not translate.
    PreparedProgram program =
        file.ok() ? prepareProgram(std::move(file).value())
                  : unusableProgram(capitalisedFirst(describeReadFailure(row.file, file.error())));
    row.translates = program.ready;
    const CheckReport report = checkPreparedProgram(task, goal, program, options);
    row.passed = report.passed;
    row.total = report.planned;
    row.taskVariants = report.taskVariants;
    row.sampled = report.sampled;
    // Without a failing variant, firstFailing stays empty and message stays empty.
    if (report.firstFailure) {
        row.firstFailing = report.firstFailure->variant;
        row.message = report.firstFailure->reason;
    }
    return row;
}

} // namespace

// The error_code overloads never throw. Any error, whether opening, stepping or from is_directory,
// ends the loop and keeps the files found so far, so an unreadable folder yields an empty list.
// Extensions are compared in lower case, so "A.PRG" counts. The && means is_directory runs only on
// .prg entries, which keeps out a folder named "x.prg". The list is sorted as byte strings.
std::vector<std::string> programFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (lowerCase(path.extension().string()) == kProgramExtension && !it->is_directory(ec)) {
            files.push_back(path.string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

Result<std::vector<std::string>> programsToGrade(const std::string& path) {
    using Paths = Result<std::vector<std::string>>;
    std::error_code ec;
    // A regular file is graded as it is, whatever its extension.
    if (std::filesystem::is_regular_file(path, ec)) {
        return std::vector<std::string>{path};
    }
    // The entries are used only to report a missing or unreadable folder with folderEntries' own
    // message; programFiles lists the folder again.
    const Result<std::vector<std::filesystem::path>> entries = folderEntries(path);
    if (!entries.ok()) {
        return Paths::failure(entries.error());
    }
    std::vector<std::string> files = programFiles(path);
    if (files.empty()) {
        return Paths::failure("в папке " + path + " нет ни одной программы (файлов " +
                              std::string(kProgramExtension) + ")");
    }
    return files;
}

std::vector<GradeRow> gradePrograms(const Board& task, const Goal& goal,
                                    const std::vector<std::string>& paths, const CheckOptions& options,
                                    int jobs) {
    std::vector<GradeRow> rows(paths.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // Each next++ hands out one index, so every path is graded by exactly one thread. Each
        // thread writes only rows[i], which exists from the start, so no lock is needed; task,
        // goal and options are shared as const references.
        for (std::size_t i = next++; i < paths.size(); i = next++) {
            rows[i] = gradeOne(task, goal, paths[i], options);
        }
    };
    // The caller counts as one of the threads. Examples: jobs 8 with 3 paths gives 3 threads, the
    // caller and 2 helpers; jobs 0 or below gives 1; with no paths, the upper bound is still 1, so
    // clamp keeps a valid range.
    const int threads = std::clamp(jobs, 1, static_cast<int>(std::max<std::size_t>(paths.size(), 1)));
    {
        std::vector<std::jthread> helpers;
        for (int i = 1; i < threads; ++i) {
            helpers.emplace_back(work);
        }
        work();
    } // every helper has joined: the rows are complete
    return rows;
}

std::string gradeCsv(const std::vector<GradeRow>& rows) {
    return gradeCsv(rows, true);
}

std::string gradeCsv(const std::vector<GradeRow>& rows, bool withHeader) {
    std::string csv =
        withHeader ? std::string(kCsvByteOrderMark) + "file,translates,passed,total,first_failing,message\r\n"
                   : std::string();
    for (const GradeRow& row : rows) {
        // Only file and message go through csvField. The other fields are yes/no, digits, or
        // variantText, and first_failing is left empty when nothing failed. Lines end with CRLF.
        csv += csvField(row.file) + "," + (row.translates ? "yes" : "no") + "," + std::to_string(row.passed) +
               "," + std::to_string(row.total) + "," +
               (row.firstFailing ? variantText(*row.firstFailing) : "") + "," + csvField(row.message) +
               "\r\n";
    }
    return csv;
}

std::string gradeSummary(const std::vector<GradeRow>& rows) {
    const auto solved = std::count_if(rows.begin(), rows.end(), [](const GradeRow& row) {
        // A row with no variants run (total 0) is not solved, even though passed equals total.
        return row.translates && row.total > 0 && row.passed == row.total;
    });
    // count_if gives a signed count and size() is unsigned, hence the cast. Example: 30 rows with
    // 25 solved gives "30 programs: 25 solved, 5 not solved"; no rows gives "0 programs: 0 solved,
    // 0 not solved".
    std::string summary = std::to_string(rows.size()) + " programs: " + std::to_string(solved) + " solved, " +
                          std::to_string(static_cast<long long>(rows.size()) - solved) + " not solved";
    // Every row ran the same plan, so the first tells whether it was a sample.
    if (!rows.empty() && rows.front().sampled) {
        summary += " (on a sample of " + std::to_string(rows.front().total) + " variants out of " +
                   variantText(rows.front().taskVariants) + ")";
    }
    return summary;
}

} // namespace kuzbrik
