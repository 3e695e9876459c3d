// The class's table as a page for printing: one self-contained UTF-8 file (styles inline, boards as
// inline SVG), the marks with symbols and colours and a legend, then what each pupil has not solved.
#include "classroom/class_report.h"

#include "classroom/markup.h"
#include "field/variants.h"

#include <string_view>

namespace kuzbrik::classroom {
namespace {

// Kept inline so the page needs no other file. In print, every h2 starts a new page, so the
// unsolved tasks begin on their own sheet, and a pupil's block is not split across pages.
const char* const kStyle = R"(<style>
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 11pt; color: #000; margin: 1.5em; }
h1 { font-size: 16pt; } h2 { font-size: 13pt; margin-top: 1.5em; } h3 { font-size: 12pt; margin: 1em 0 0.3em; }
table.marks { border-collapse: collapse; }
table.marks th, table.marks td { border: 1px solid #888; padding: 2px 6px; text-align: center; }
table.marks td.pupil { text-align: left; }
.solved { background: #c8f0c8; color: #145a14; }
.partly { background: #fff2b3; color: #6b5200; }
.tried { background: #f8c8c8; color: #8a1010; }
.none { background: #ffffff; color: #777777; }
.legend span { display: inline-block; min-width: 2.5em; text-align: center; border: 1px solid #888; margin-right: 0.3em; }
.legend p { margin: 0.2em 0; }
.failure { display: inline-block; vertical-align: top; width: 16em; margin: 0 1em 1em 0; page-break-inside: avoid; }
.failure p { margin: 0.2em 0; }
@media print { h2 { page-break-before: always; } .pupil-block { page-break-inside: avoid; } }
</style>
)";

// Each name matches a rule in kStyle. NotStarted leaves the switch, and so does any value outside
// the enum; both get "none".
const char* markClass(TaskMark mark) {
    switch (mark) {
    case TaskMark::Solved:
        return "solved";
    case TaskMark::Partly:
        return "partly";
    case TaskMark::Tried:
        return "tried";
    case TaskMark::NotStarted:
        break;
    }
    return "none";
}

// "Аня Петрова (anna)". A spreadsheet that opens the page would take a name starting with = + - or @
// for a formula and run it, so such a name gets a leading apostrophe, as in the CSV table.
std::string pupilTitle(const Pupil& pupil) {
    std::string title =
        pupil.displayName.empty() ? pupil.login : pupil.displayName + " (" + pupil.login + ")";
    // The first raw character is tested before escaping, so the apostrophe goes in front of the
    // text as shown. "=Петя (pete)" becomes "'=Петя (pete)".
    if (!title.empty() && std::string_view("=+-@").find(title.front()) != std::string_view::npos) {
        title.insert(0, 1, '\'');
    }
    return escapedMarkup(title);
}

std::string markCell(const ReportCell& cell) {
    // Becomes the cell's title attribute, the text shown on hover: the mark's words, then the
    // hand-in time and the hint count when they are present. Every piece is escaped separately
    // before it is joined.
    std::string title = escapedMarkup(markWords(cell.progress));
    if (!cell.progress.time.empty()) {
        title += ", сдана " + escapedMarkup(cell.progress.time);
    }
    if (cell.progress.hintsWatched > 0) {
        title += ", подсказок: " + std::to_string(cell.progress.hintsWatched);
    }
    return "<td class=\"" + std::string(markClass(cell.progress.mark)) + "\" title=\"" + title + "\">" +
           escapedMarkup(markSymbol(cell.progress)) + "</td>";
}

std::string marksTable(const ClassReport& report) {
    // One header column per task, then a total. Cells are written in order, so each row's cells
    // must come in report.tasks order for the columns to line up.
    std::string html = "<table class=\"marks\">\n<tr><th>Ученик</th>";
    for (const std::string& task : report.tasks) {
        html += "<th>" + escapedMarkup(task) + "</th>";
    }
    html += "<th>Решено</th></tr>\n";
    for (const ReportRow& row : report.rows) {
        html += "<tr><td class=\"pupil\">" + pupilTitle(row.pupil) + "</td>";
        for (const ReportCell& cell : row.cells) {
            html += markCell(cell);
        }
        html += "<td>" + std::to_string(row.solved) + "</td></tr>\n";
    }
    return html + "</table>\n";
}

std::string legend() {
    std::string html = "<div class=\"legend\">\n";
    // Built from the same markClass, markSymbol and markWords as the table, so each legend sample
    // looks exactly like a table cell.
    for (const TaskProgress& sample : legendExamples()) {
        html += "<p><span class=\"" + std::string(markClass(sample.mark)) + "\">" +
                escapedMarkup(markSymbol(sample)) + "</span> " + escapedMarkup(markWords(sample)) + "</p>\n";
    }
    return html + "</div>\n";
}

// One box per handed-in task that is not solved: its mark and words, then the first failing
// variant with its reason and the board as SVG, each only when the cell holds it.
std::string failure(const std::string& task, const ReportCell& cell) {
    std::string html = "<div class=\"failure\"><p><b>" + escapedMarkup(task) + "</b>: <span class=\"" +
                       markClass(cell.progress.mark) + "\">" + escapedMarkup(markSymbol(cell.progress)) +
                       "</span> " + escapedMarkup(markWords(cell.progress)) + "</p>\n";
    if (cell.firstFailing) {
        html +=
            "<p>Вариант " + variantText(*cell.firstFailing) + ": " + escapedMarkup(cell.reason) + "</p>\n";
    }
    if (cell.failingBoard) {
        html += boardSvg(*cell.failingBoard) + "\n";
    }
    return html + "</div>\n";
}

// Each pupil's tasks not solved on every variant: the handed-in ones with their failing board, the
// others named in one line.
std::string unsolvedTasks(const ClassReport& report) {
    std::string html = "<h2>Нерешённые задачи</h2>\n";
    for (const ReportRow& row : report.rows) {
        std::string failures;
        std::string notHandedIn;
        // Both bounds are checked, so a row with more or fewer cells than there are tasks never
        // indexes past either vector.
        for (std::size_t t = 0; t < row.cells.size() && t < report.tasks.size(); ++t) {
            const ReportCell& cell = row.cells[t];
            if (cell.progress.mark == TaskMark::Solved) {
                continue;
            }
            // An empty handInFile means nothing was handed in. Such a task is only named in the
            // "Не сданы" line and gets no box.
            if (cell.handInFile.empty()) {
                notHandedIn += (notHandedIn.empty() ? "" : ", ") + escapedMarkup(report.tasks[t]);
            } else {
                failures += failure(report.tasks[t], cell);
            }
        }
        // A pupil who solved every task gets no block at all.
        if (failures.empty() && notHandedIn.empty()) {
            continue;
        }
        html += "<div class=\"pupil-block\"><h3>" + pupilTitle(row.pupil) + "</h3>\n" + failures;
        if (!notHandedIn.empty()) {
            html += "<p>Не сданы: " + notHandedIn + "</p>\n";
        }
        html += "</div>\n";
    }
    return html;
}

} // namespace

std::string reportHtml(const ClassReport& report) {
    // Escaped once and used for both the <title> and the <h1>.
    const std::string title = "Успеваемость: " + escapedMarkup(report.title);
    return "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
           "</title>\n" + kStyle + "</head>\n<body>\n<h1>" + title + "</h1>\n" + marksTable(report) +
           legend() + unsolvedTasks(report) + "</body>\n</html>\n";
}

} // namespace kuzbrik::classroom
