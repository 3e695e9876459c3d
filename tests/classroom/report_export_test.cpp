/*
 * Checks how a class report is exported: CSV rows with an optional header, shards whose CSV
 * concatenates into the whole table, an HTML page that escapes typed text and draws failing
 * boards, and a one-line summary. Each test builds the same three-pupil report by hand from
 * ReportCell values, then changes only what it needs.
 */
#include "classroom/class_report.h"

#include "test_board.h"

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

using namespace classroom;

// The UTF-8 byte order mark, expected only in front of the header.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// A cell for a hand-in with the given counts. Only a cell with fewer passed than total gets a
// failing variant (3), a reason and an eight-row board from boardFrom.
ReportCell handedIn(long long passed, long long total) {
    ReportCell cell;
    cell.handInFile = "/class/сдано/x/hand-in";
    cell.progress = {markOf(passed, total), passed, total, "2026-12-15T09:41:07Z", 1};
    if (passed < total) {
        cell.firstFailing = 3;
        cell.reason = "Кузябрик должен стоять на клетке h8";
        cell.failingBoard =
            std::make_shared<const Board>(boardFrom({"00000000", "00000000", "00000000", "00000000",
                                                     "00000000", "00000000", "00000000", "00000000"}));
    }
    return cell;
}

// Two tasks, three pupils: one solved both, one tried, one handed in nothing.
ClassReport smallReport() {
    ClassReport report;
    report.title = "5 Б";
    report.tasks = {"Лесенка", "Светофор"};
    // Each row holds the pupil's login and display name, one cell per task in task order, and the
    // solved count.
    report.rows = {
        {{"anna", "Аня Петрова"}, {handedIn(1, 1), handedIn(2, 2)}, 2},
        {{"=boris", "Боря, \"Б\""}, {handedIn(0, 1), handedIn(1, 2)}, 0},
        {{"vera", ""}, {ReportCell{}, ReportCell{}}, 0},
    };
    return report;
}

TEST(ReportCsv, WritesOneRowPerPupilAndTheHeaderOnlyWhenAsked) {
    // Rows end in CRLF, and each handed-in cell reads «P из T». Cells with nothing handed in are
    // empty. A field with a comma or quotes is quoted, with inner quotes doubled. A login starting
    // with «=» gets a leading apostrophe.
    const std::string rows = "anna,Аня Петрова,1 из 1,2 из 2,2\r\n"
                             "'=boris,\"Боря, \"\"Б\"\"\",0 из 1,1 из 2,0\r\n"
                             "vera,,,,0\r\n";
    EXPECT_EQ(reportCsv(smallReport(), true),
              kByteOrderMark + "login,name,Лесенка,Светофор,solved\r\n" + rows);
    EXPECT_EQ(reportCsv(smallReport(), false), rows);
}

// With three rows, the two shards take rows 1–2 and row 3. Only shard 1 asks for the header, so
// the concatenation must equal the whole table with its header.
TEST(ReportCsv, ShardsConcatenateIntoTheWholeTable) {
    const ClassReport whole = smallReport();
    std::string joined;
    for (int i = 1; i <= 2; ++i) {
        ClassReport part = whole;
        const auto [begin, end] = shardRange(whole.rows.size(), Shard{i, 2});
        part.rows.assign(whole.rows.begin() + long(begin), whole.rows.begin() + long(end));
        joined += reportCsv(part, i == 1);
    }
    EXPECT_EQ(joined, reportCsv(whole, true));
}

TEST(ReportHtml, EscapesWhatPupilsTypedAndDrawsTheFailingBoards) {
    ClassReport report = smallReport();
    report.title = "5 Б & <i>";
    report.rows[0].pupil.displayName = "<script>alert('x')</script>";
    report.rows[1].cells[0].reason = "строка \"<b>\"";
    report.rows[2].pupil.displayName = "=1+1";
    const std::string html = reportHtml(report);
    // No raw «<script» may appear anywhere; the name must show up escaped, with its quotes written
    // as &#39;.
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("5 Б &amp; &lt;i&gt;"), std::string::npos);
    EXPECT_NE(html.find("строка &quot;&lt;b&gt;&quot;"), std::string::npos);
    // A spreadsheet opening the page must not take a name for a formula.
    EXPECT_NE(html.find("&#39;=1+1 (vera)"), std::string::npos);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    // The legend names every mark; the unsolved cells (boris's two) have a board each.
    for (const char* words : {"решена на всех вариантах", "сдана, не решена", "не сдана"}) {
        EXPECT_NE(html.find(words), std::string::npos) << words;
    }
    std::size_t boards = 0;
    // Each search resumes one byte past the last match, so every «<svg» is counted once.
    for (std::size_t at = html.find("<svg"); at != std::string::npos; at = html.find("<svg", at + 1)) {
        ++boards;
    }
    EXPECT_EQ(boards, 2u);
    EXPECT_NE(html.find("Вариант 3: Кузябрик должен стоять на клетке h8"), std::string::npos);
    // Vera handed in nothing, so both tasks are listed for her.
    EXPECT_NE(html.find("Не сданы: Лесенка, Светофор"), std::string::npos);
    // A cell's tooltip tells when it was handed in and how many hints were watched.
    EXPECT_NE(html.find("title=\"решена на всех вариантах, сдана 2026-12-15T09:41:07Z, подсказок: 1\""),
              std::string::npos);
}

TEST(ReportSummary, CountsTheSolvedCells) {
    // Three pupils times two tasks gives six cells. Only anna's 1 of 1 and 2 of 2 count as solved;
    // boris's 1 of 2 is partial.
    EXPECT_EQ(reportSummary(smallReport()), "3 pupils, 2 tasks: 2 of 6 solved on every variant");
}

} // namespace
} // namespace kuzbrik::testing
