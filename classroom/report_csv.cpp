// The class's table as CSV: a spreadsheet opens it with every letter in place, and the rows of the
// shards of one class concatenate into the whole table.
#include "classroom/class_report.h"

#include "verify/csv_field.h"

namespace kuzbrik::classroom {
namespace {

// "6 из 8" from the re-check; empty when nothing was handed in. Not "6/8": a spreadsheet opening the
// table takes that for a date (the 6th of August) and shows the teacher a day instead of a mark.
std::string cellText(const ReportCell& cell) {
    if (cell.handInFile.empty()) {
        return "";
    }
    return std::to_string(cell.progress.passed) + " из " + std::to_string(cell.progress.total);
}

} // namespace

std::string reportCsv(const ClassReport& report, bool withHeader) {
    std::string csv;
    if (withHeader) {
        csv = std::string(kCsvByteOrderMark) + "login,name";
        for (const std::string& task : report.tasks) {
            csv += "," + csvField(task);
        }
        csv += ",solved\r\n";
    }
    for (const ReportRow& row : report.rows) {
        csv += csvField(row.pupil.login) + "," + csvField(row.pupil.displayName);
        for (const ReportCell& cell : row.cells) {
            csv += "," + cellText(cell);
        }
        csv += "," + std::to_string(row.solved) + "\r\n";
    }
    return csv;
}

} // namespace kuzbrik::classroom
