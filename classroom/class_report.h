// The class's table: every pupil's newest hand-in of every task checked again on every variant of
// the task (stored marks are never trusted), in parallel over the cores; as CSV and as a printable
// HTML page. A shard I/N takes the I-th of N contiguous blocks of pupils, so the shards' rows,
// concatenated in order, are the whole table.
#pragma once

#include "classroom/class_folder.h"
#include "classroom/progress.h"
#include "field/board.h"
#include "verify/check_all.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kuzbrik::classroom {

struct Shard {
    int index = 1; // 1..count
    int count = 1;
};

// "I/N" with 1 <= I <= N <= 100000; the error says what is wrong.
Result<Shard> parseShard(const std::string& text);

// The part [begin, end) of `size` items that shard takes: contiguous blocks, in order, sizes differing
// by at most one.
std::pair<std::size_t, std::size_t> shardRange(std::size_t size, Shard shard);

struct ReportCell {
    TaskProgress progress;  // mark, passed, total from the re-check; time and hints from the hand-in
    std::string handInFile; // empty: nothing handed in
    std::optional<VariantNumber> firstFailing;
    std::string reason; // why the first failing variant failed, or why the hand-in is unusable
    // The final board of the first failing variant; none when every variant is solved. Shared, so an
    // empty cell stays small in a table of thousands of pupils and a cached cell is not copied whole.
    std::shared_ptr<const Board> failingBoard;
    std::string pupilName; // the display name the hand-in carries
};

struct ReportRow {
    Pupil pupil;
    std::vector<ReportCell> cells; // one per task, in the class's order
    int solved = 0;                // tasks solved on every variant
};

struct ClassReport {
    std::string title;
    std::vector<std::string> tasks;
    std::vector<ReportRow> rows; // sorted by login
};

// Re-checks and the task of every hand-in file are kept by file (a hand-in never changes), so a view
// that refreshes every few seconds reads and checks only what is new. Safe to share between threads.
class ReportCache {
public:
    std::optional<ReportCell> find(const std::string& handInFile) const;
    void keep(const std::string& handInFile, const ReportCell& cell);
    // handInTask, read once per file.
    std::optional<std::string> taskOf(const std::string& handInFile);

private:
    mutable std::mutex mutex_;
    std::map<std::string, ReportCell> cells_;
    std::map<std::string, std::string> tasks_;
};

struct ReportOptions {
    CheckOptions check;
    int jobs = 1;
    Shard shard;
    ReportCache* cache = nullptr;
    const std::atomic<bool>* cancel = nullptr;
};

// Errors: the class file or a task of the class cannot be read.
Result<ClassReport> buildReport(const ClassFolder& folder, const ReportOptions& options);

// "30 pupils, 13 tasks: 250 of 390 solved on every variant", like grade's summary line.
std::string reportSummary(const ClassReport& report);

// One row per pupil: login, name, a column per task ("6 из 8", "8 из 8", "0 из 8", empty when nothing
// was handed in; not "6/8", which a spreadsheet takes for a date), solved tasks. UTF-8 with a byte order mark
// and the header only when `withHeader` (shard 1 of N), so that shards concatenate into the whole table.
std::string reportCsv(const ClassReport& report, bool withHeader);

// A page for printing: the table of marks, then for each pupil and task that is not solved the
// mark, the reason and a small picture of the first failing variant's final board.
std::string reportHtml(const ClassReport& report);

// The board as a small SVG picture (cells, walls, cubes with their colours and letters, the
// executor and its heading), for the HTML page.
std::string boardSvg(const Board& board, int cellSize = 14);

} // namespace kuzbrik::classroom
