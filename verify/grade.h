// Grading a class: every program file of a pupils' folder checked on every variant of a task, in
// parallel over the cores, one row of results per file.
#pragma once

#include "field/board.h"
#include "text/result.h"
#include "verify/check_all.h"
#include "verify/goal.h"

#include <optional>
#include <string>
#include <vector>

namespace kuzbrik {

struct GradeRow {
    std::string file; // the file's name inside the folder, as UTF-8 (a Windows-1251 name is decoded)
    bool translates = false;
    long long passed = 0;
    long long total = 0; // variants run: all of the task's, or the sample's size when it has too many
    std::optional<VariantNumber> firstFailing;
    std::string message;            // why the first failing variant failed, or why the file could not be used
    VariantNumber taskVariants = 0; // all variants of the task
    bool sampled = false;           // only a sample of them was run
};

// The program files (*.prg, the extension in any case) directly inside the folder, sorted by name.
// Nothing when the folder cannot be read.
std::vector<std::string> programFiles(const std::string& folder);

// What a grade of `path` takes: the file itself when it is a file, else programFiles of the folder.
// A missing or unreadable folder, or one without a single program file, is an error saying which.
Result<std::vector<std::string>> programsToGrade(const std::string& path);

// One row per file, in the order of `paths`. A file that cannot be read, is empty or does not
// translate is a row with its reason and, like a program that solves nothing, fails every variant
// (total is the variants planned, first_failing the first of them); it never stops the grading.
// `jobs` threads share the files.
std::vector<GradeRow> gradePrograms(const Board& task, const Goal& goal,
                                    const std::vector<std::string>& paths, const CheckOptions& options,
                                    int jobs);

// The rows as CSV (RFC 4180, UTF-8) with a header line, behind a UTF-8 byte order mark, which tells a
// spreadsheet the encoding on any system. Control characters and bytes that are not UTF-8 are written
// as \xNN, and a field that a spreadsheet would take as a formula (starting with =, +, - or @) gets a
// leading apostrophe.
std::string gradeCsv(const std::vector<GradeRow>& rows);
// The same rows without the mark and the header unless `withHeader`: the blocks of a grade split
// into shards, concatenated in order with only the first one's header, are the whole table.
std::string gradeCsv(const std::vector<GradeRow>& rows, bool withHeader);

// "30 programs: 25 solved, 5 not solved", and when only a sample of the variants was run
// " (on a sample of 10000 variants out of 123456)".
std::string gradeSummary(const std::vector<GradeRow>& rows);

} // namespace kuzbrik
