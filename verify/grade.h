// Grading a class: every program file of a pupils' folder checked on every variant of a task, in
// parallel over the cores, one row of results per file.
#pragma once

#include "field/board.h"
#include "verify/check_all.h"
#include "verify/goal.h"

#include <optional>
#include <string>
#include <vector>

namespace kuzbrik {

struct GradeRow {
    std::string file; // the file's name inside the folder
    bool translates = false;
    long long passed = 0;
    long long total = 0; // variants run
    std::optional<VariantNumber> firstFailing;
    std::string message; // why the first failing variant failed, or why the file could not be used
};

// The program files (*.prg, the extension in any case) directly inside the folder, sorted by name.
// Nothing when the folder cannot be read.
std::vector<std::string> programFiles(const std::string& folder);

// One row per file, in the order of `paths`. A file that cannot be read, is empty or does not
// translate is a row with its reason; it never stops the grading. `jobs` threads share the files.
std::vector<GradeRow> gradePrograms(const Board& task, const Goal& goal,
                                    const std::vector<std::string>& paths, const CheckOptions& options,
                                    int jobs);

// The rows as CSV (RFC 4180, UTF-8) with a header line.
std::string gradeCsv(const std::vector<GradeRow>& rows);

// "30 programs: 25 solved, 5 not solved"
std::string gradeSummary(const std::vector<GradeRow>& rows);

} // namespace kuzbrik
