// «Успеваемость»: the class's table with its marks and order, the refresh while pupils hand in, a
// share that goes away, a hand-in opened and replayed, and the exports.
#include "class_fixture.h"
#include "window_controls.h"

#include "classroom/progress.h"
#include "ui/classroom/progress_window.h"
#include "ui/classroom/teacher_class.h"
#include "ui/common/dialogs.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;
using namespace programs;

// Upper bound for each qWaitFor. The waits return as soon as their condition holds, so this only
// limits how long a refresh that never comes takes to fail.
constexpr int kRefreshWaitMs = 15000; // a few polls, on a busy machine

// Three pupils whose order by name differs from their order by progress.
class ClassProgress : public ::testing::Test {
protected:
    void SetUp() override {
        // Hooks left by an earlier test are cleared before they are turned on, so queued answers
        // and collected messages start empty.
        dialogs::testHooks() = {};
        dialogs::testHooks().active = true;
        fixture_.makeClass();
        // The hand-ins give four rows. ivanov solves Дорожка with 2 hints watched, half-solves
        // Светофор and solves Ягоды. petrov hands kLightHalf in on Дорожка, where it solves
        // nothing. sidorova half-solves Светофор. kuznetsov only joins.
        fixture_.handIn("ivanov", "Яковлев Иван", "Дорожка", kRoadSolved, 2);
        fixture_.handIn("ivanov", "Яковлев Иван", "Светофор", kLightHalf);
        fixture_.handIn("ivanov", "Яковлев Иван", "Ягоды", kBerriesSolved);
        fixture_.handIn("petrov", "Андреев Пётр", "Дорожка", kLightHalf, 1);
        fixture_.handIn("sidorova", "Борисова Оля", "Светофор", kLightHalf);
        fixture_.join("kuznetsov");
        // The window is made as a child of parent_, so resetting parent_ in TearDown destroys the
        // window between tests.
        parent_ = std::make_unique<QWidget>();
    }
    void TearDown() override { parent_.reset(); }

    // Opens the window and waits for its first table.
    ClassProgressWindow& open() {
        // The replay callback stores each request in replayed_, so a test can inspect what the
        // window asked to replay.
        ui::showClassProgress(parent_.get(), QString::fromStdString(fixture_.classDir()),
                              [this](const ui::ReplayRequest& request) { replayed_ = request; });
        auto* window = parent_->findChild<ClassProgressWindow*>(QStringLiteral("classProgress"));
        if (window == nullptr) {
            throw ControlNotFound("no window «Успеваемость» among the parent's children");
        }
        // The table fills in after an asynchronous refresh, and a first row means one has
        // finished. A timeout only records a failure and still returns the window.
        EXPECT_TRUE(QTest::qWaitFor([&] { return table(*window)->rowCount() > 0; }, kRefreshWaitMs));
        return *window;
    }
    static QTableWidget* table(const ClassProgressWindow& window) {
        return control<QTableWidget>(window, "progressTable");
    }
    // The table as text, row by row: the name, then each cell's first line, then the total.
    static std::vector<std::vector<std::string>> marks(const ClassProgressWindow& window) {
        const QTableWidget* shown = table(window);
        std::vector<std::vector<std::string>> rows;
        for (int row = 0; row < shown->rowCount(); ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < shown->columnCount(); ++column) {
                const QTableWidgetItem* item = shown->item(row, column);
                // Only the text before the first '\n' is kept, so the hand-in time on a cell's
                // second line stays out of comparisons. Cells without an item become "".
                cells.push_back(item == nullptr ? "" : item->text().section('\n', 0, 0).toStdString());
            }
            rows.push_back(cells);
        }
        return rows;
    }
    static int rowOf(const ClassProgressWindow& window, const QString& name) {
        // Exact match on the whole text finds name cells, whose text has no second line. Gives -1
        // when absent, and with duplicate names the first found.
        const QList<QTableWidgetItem*> found = table(window)->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? -1 : found.front()->row();
    }

    // Only these three tasks are copied, so the table has a name column, three task columns and a
    // total: the five columns checked below.
    ClassFixture fixture_{{"Дорожка", "Светофор", "Ягоды"}};
    std::unique_ptr<QWidget> parent_;
    std::optional<ui::ReplayRequest> replayed_;
};

using Rows = std::vector<std::vector<std::string>>;

TEST_F(ClassProgress, ShowsEachPupilsMarksAndSortsByNameOrByProgress) {
    ClassProgressWindow& window = open();
    const QTableWidget* shown = table(window);
    ASSERT_EQ(shown->columnCount(), 5);
    EXPECT_EQ(shown->horizontalHeaderItem(1)->text(), QStringLiteral("Дорожка"));
    EXPECT_EQ(shown->horizontalHeaderItem(4)->text(), QStringLiteral("Решено"));
    // By name by default. kuznetsov joined with only a login, and that is what his row shows. The
    // total counts fully solved tasks only, so Яковлев's 1/2 on Светофор leaves him at 2 из 3.
    EXPECT_EQ(marks(window), (Rows{
                                 {"kuznetsov", "·", "·", "·", "0 из 3"},
                                 {"Андреев Пётр", "✗", "·", "·", "0 из 3"},
                                 {"Борисова Оля", "·", "1/2", "·", "0 из 3"},
                                 {"Яковлев Иван", "✓", "1/2", "✓", "2 из 3"},
                             }));
    // The colour says the same as the symbol; the tooltip holds the time and the hints watched.
    const int andreev = rowOf(window, QStringLiteral("Андреев Пётр"));
    // Column 1 is Дорожка, which ivanov solved with 2 hints watched, so its tooltip is the one
    // checked for the hint count.
    const QTableWidgetItem* solved = shown->item(rowOf(window, QStringLiteral("Яковлев Иван")), 1);
    EXPECT_EQ(solved->foreground().color(), markColour(classroom::TaskMark::Solved));
    EXPECT_EQ(shown->item(andreev, 1)->foreground().color(), markColour(classroom::TaskMark::Tried));
    EXPECT_EQ(shown->item(andreev, 2)->foreground().color(), markColour(classroom::TaskMark::NotStarted));
    EXPECT_EQ(shown->item(rowOf(window, QStringLiteral("Борисова Оля")), 2)->foreground().color(),
              markColour(classroom::TaskMark::Partly));
    EXPECT_TRUE(solved->toolTip().contains(QStringLiteral("Подсказок просмотрено: 2")))
        << solved->toolTip().toStdString();
    EXPECT_TRUE(solved->toolTip().contains(QStringLiteral("Сдана: "))) << solved->toolTip().toStdString();
    EXPECT_EQ(solved->text().count('\n'), 1) << "the time of the hand-in is the cell's second line";

    // A click on the header of the totals orders by progress, as the combo does.
    QHeaderView* header = shown->horizontalHeader();
    // Clicks the middle of section 4 in viewport coordinates; sectionViewportPosition already
    // allows for scrolling.
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(4) + header->sectionSize(4) / 2, header->height() / 2));
    EXPECT_EQ(control<QComboBox>(window, "orderCombo")->currentIndex(), 1);
    std::vector<std::string> names;
    for (const auto& row : marks(window)) {
        names.push_back(row.front());
    }
    // Equal in tasks and variants solved, a pupil who handed in comes before one who did not.
    EXPECT_EQ(names, (std::vector<std::string>{"Яковлев Иван", "Борисова Оля", "Андреев Пётр", "kuznetsov"}));
}

// A hand-in made while the window is open shows after a refresh; the current cell stays on its pupil.
TEST_F(ClassProgress, AHandInWhileTheWindowIsOpenAppearsAfterTheRefresh) {
    ClassProgressWindow& window = open();
    QTableWidget* shown = table(window);
    const int row = rowOf(window, QStringLiteral("Андреев Пётр"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(shown->item(row, 3)->text(), QStringLiteral("·"));
    // Switching to order by progress may move rows, so the row is looked up again when the current
    // cell is set.
    control<QComboBox>(window, "orderCombo")->setCurrentIndex(1);
    shown->setCurrentCell(rowOf(window, QStringLiteral("Андреев Пётр")), 3);

    // Андреев gets a solved Ягоды and a newer solved Дорожка over his earlier ✗, which takes him
    // from 0 to 2 of 3.
    fixture_.handIn("petrov", "Андреев Пётр", "Ягоды", kBerriesSolved);
    fixture_.handIn("petrov", "Андреев Пётр", "Дорожка", kRoadSolved);
    // The row is looked up on each poll, since the refresh can reorder rows before the cell turns
    // ✓.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return shown->item(rowOf(window, QStringLiteral("Андреев Пётр")), 3)->text().startsWith("✓"); },
        kRefreshWaitMs));
    const int moved = rowOf(window, QStringLiteral("Андреев Пётр"));
    EXPECT_EQ(moved, 1) << "two tasks solved as Яковлев, but one variant fewer: second by progress";
    EXPECT_EQ(shown->item(moved, 1)->text().section('\n', 0, 0), QStringLiteral("✓"))
        << "the newest hand-in counts";
    // The current cell follows the pupil to his new row instead of staying at the old row index.
    EXPECT_EQ(shown->currentRow(), moved);
    EXPECT_EQ(shown->currentColumn(), 3);
}

TEST_F(ClassProgress, AClassFolderThatIsGoneShowsAMessageAndKeepsTheTable) {
    ClassProgressWindow& window = open();
    auto* message = control<QLabel>(window, "messageLine");
    EXPECT_FALSE(message->isVisibleTo(&window));
    const Rows before = marks(window);
    // Deleting the class while the window is open makes the next poll fail. The last table must
    // stay instead of being cleared.
    fs::remove_all(fs::u8path(fixture_.classDir()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return message->isVisibleTo(&window); }, kRefreshWaitMs));
    EXPECT_TRUE(message->text().contains(QString::fromStdString(fixture_.classDir())))
        << message->text().toStdString();
    EXPECT_EQ(marks(window), before);
    EXPECT_TRUE(control<QPushButton>(window, "saveCsv")->isEnabled()) << "the last table can still be saved";
}

TEST_F(ClassProgress, OneWindowPerParentShownAgainInFront) {
    ClassProgressWindow& window = open();
    window.hide();
    // An empty callback is enough here: the check is only that the existing window is reused and
    // shown again, not that a second one is made.
    ui::showClassProgress(parent_.get(), QString::fromStdString(fixture_.classDir()), {});
    EXPECT_EQ(parent_->findChildren<ClassProgressWindow*>().size(), 1);
    EXPECT_TRUE(window.isVisible());
}

// Enter on a cell opens the hand-in read-only; «Показать на поле» asks for its first failing variant.
TEST_F(ClassProgress, ACellOpensTheHandInAndReplaysItsFirstFailingVariant) {
    ClassProgressWindow& window = open();
    QTableWidget* shown = table(window);
    shown->setFocus();
    // Column 2 is Светофор, where kLightHalf solves variant 1 of 2. The reason therefore names
    // variant 2, and the replay asks for it.
    shown->setCurrentCell(rowOf(window, QStringLiteral("Яковлев Иван")), 2);
    QTest::keyClick(shown, Qt::Key_Return);

    auto* handIn = window.findChild<QWidget*>(QStringLiteral("handIn"));
    ASSERT_NE(handIn, nullptr);
    EXPECT_TRUE(handIn->isVisible());
    auto* program = control<QPlainTextEdit>(handIn, "handInProgram");
    EXPECT_TRUE(program->isReadOnly());
    EXPECT_EQ(program->toPlainText(), QString::fromUtf8(kLightHalf));
    EXPECT_TRUE(control<QLabel>(handIn, "handInResult")->text().contains(QStringLiteral("1 из 2")));
    EXPECT_TRUE(control<QLabel>(handIn, "handInReason")->text().contains(QStringLiteral("вариант 2")))
        << control<QLabel>(handIn, "handInReason")->text().toStdString();

    QTest::mouseClick(control<QPushButton>(handIn, "replayButton"), Qt::LeftButton);
    ASSERT_TRUE(replayed_.has_value());
    EXPECT_EQ(replayed_->task, QStringLiteral("Светофор"));
    EXPECT_EQ(replayed_->variant, 2);
    EXPECT_EQ(replayed_->pupil, QStringLiteral("Яковлев Иван"));
    EXPECT_EQ(replayed_->program.join('\n'), QString::fromUtf8(kLightHalf));
    // The replay carries the class's data folder, the one makeClass set from the fixture's working
    // folder.
    EXPECT_EQ(replayed_->dataDir, QString::fromStdString(fixture_.folder().dataDir));

    // A solved hand-in has nothing to replay; an empty cell opens nothing.
    const QPoint road =
        shown->visualItemRect(shown->item(rowOf(window, QStringLiteral("Яковлев Иван")), 1)).center();
    // Both clicks land on Яковлев's Дорожка cell, which is solved. The panel therefore switches to
    // kRoadSolved with replay disabled.
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, road);
    QTest::mouseDClick(shown->viewport(), Qt::LeftButton, {}, road);
    EXPECT_FALSE(control<QPushButton>(handIn, "replayButton")->isEnabled());
    EXPECT_EQ(program->toPlainText(), QString::fromUtf8(kRoadSolved));
    handIn->hide();
    // kuznetsov handed in nothing, so Enter on his cell leaves the hidden panel hidden.
    shown->setCurrentCell(rowOf(window, QStringLiteral("kuznetsov")), 1);
    QTest::keyClick(shown, Qt::Key_Return);
    EXPECT_FALSE(handIn->isVisible());
}

TEST_F(ClassProgress, ExportsWriteTheTableAndTheReportAndNameAFileThatCannotBeWritten) {
    ClassProgressWindow& window = open();
    const std::string csv = fixture_.temp().at("out/таблица.csv");
    const std::string html = fixture_.temp().at("out/отчёт");
    fs::create_directories(fs::u8path(fixture_.temp().at("out")));
    // Answers for the two save dialogs, taken in click order: the CSV path first, then the report
    // path without an extension. That is why the page is read with ".html" added.
    dialogs::testHooks().fileNames = {QString::fromStdString(csv), QString::fromStdString(html)};
    QTest::mouseClick(control<QPushButton>(window, "saveCsv"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(window, "saveHtml"), Qt::LeftButton);
    EXPECT_TRUE(dialogs::testHooks().messages.isEmpty())
        << dialogs::testHooks().messages.join('\n').toStdString();
    EXPECT_EQ(dialogs::testHooks().fileFolders.size(), 2);
    // Only the first dialog's starting folder is checked: it lies under the class folder.
    EXPECT_TRUE(
        dialogs::testHooks().fileFolders.front().startsWith(QString::fromStdString(fixture_.classDir())));

    const std::string table = TempFolder::read(csv);
    EXPECT_EQ(table.rfind("\xEF\xBB\xBF", 0), 0U) << "UTF-8 with a byte order mark";
    // Both logins and display names must appear in the CSV.
    for (const char* pupil : {"ivanov", "petrov", "sidorova", "Андреев Пётр"}) {
        EXPECT_NE(table.find(pupil), std::string::npos) << pupil;
    }
    const std::string page = TempFolder::read(html + ".html");
    EXPECT_NE(page.find("<table"), std::string::npos);
    EXPECT_NE(page.find("Яковлев Иван"), std::string::npos);

    // The folder of this path does not exist. Saving must fail with exactly one message naming the
    // path, and must create no file.
    const std::string nowhere = fixture_.temp().at("нет такой папки/таблица.csv");
    dialogs::testHooks().fileNames = {QString::fromStdString(nowhere)};
    QTest::mouseClick(control<QPushButton>(window, "saveCsv"), Qt::LeftButton);
    ASSERT_EQ(dialogs::testHooks().messages.size(), 1);
    EXPECT_TRUE(dialogs::testHooks().messages.front().contains(QString::fromStdString(nowhere)))
        << dialogs::testHooks().messages.front().toStdString();
    EXPECT_FALSE(fs::exists(fs::u8path(nowhere)));
}

// The worker's result reaches the window's thread, a missing class is an error naming it, and a
// refresher destroyed in the middle of a build leaves the build to end with nobody to tell.
TEST_F(ClassProgress, TheRefresherHandsOverItsBuildOrTheErrorAndSurvivesItsOwnEnd) {
    // A refresher without a parent, driven directly without the window.
    ReportRefresher refresher(QString::fromStdString(fixture_.classDir()), nullptr);
    QSignalSpy built(&refresher, &ReportRefresher::refreshed);
    refresher.refreshNow();
    EXPECT_TRUE(refresher.building());
    refresher.refreshNow(); // one build at a time: this one is not started
    ASSERT_TRUE(QTest::qWaitFor([&] { return !built.isEmpty(); }, kRefreshWaitMs));
    EXPECT_FALSE(refresher.building());
    // The signal's first argument is a ReportUpdate carried in a QVariant. There are four rows,
    // one per pupil, counting the one who only joined.
    const auto update = built.takeFirst().front().value<ReportUpdate>();
    ASSERT_TRUE(update.ok) << update.error.toStdString();
    EXPECT_EQ(update.report.rows.size(), 4U);
    EXPECT_EQ(update.folder.dataDir, fixture_.folder().dataDir);

    const std::string missing = fixture_.temp().at("нет класса");
    // A refresher pointed at a folder that holds no class must still emit refreshed, with ok false
    // and the path in the error.
    ReportRefresher nowhere(QString::fromStdString(missing), nullptr);
    QSignalSpy failed(&nowhere, &ReportRefresher::refreshed);
    nowhere.refreshNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, kRefreshWaitMs));
    const auto refused = failed.takeFirst().front().value<ReportUpdate>();
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains(QString::fromStdString(missing))) << refused.error.toStdString();

    // Deleted right after starting a build. waitForDone lets the pooled build end with no
    // refresher left, and processEvents then delivers anything it queued.
    auto* doomed = new ReportRefresher(QString::fromStdString(fixture_.classDir()), nullptr);
    doomed->refreshNow();
    delete doomed;
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(kRefreshWaitMs));
    QCoreApplication::processEvents();
}

} // namespace
} // namespace kuzbrik::testing
