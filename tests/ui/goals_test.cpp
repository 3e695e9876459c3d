// Task goals in the window: "Задача решена!" after a run, the unmet condition, a faulty goal file, and
// the check on every variant with the replay of a failing one.
#include "main_window_probe.h"
#include "ui_fixture.h"

#include "field/variants.h"
#include "text/file_limits.h"
#include "text/textfile.h"
#include "ui/common/dialogs.h"
#include "ui/help/Unit5.h"
#include "ui/main_window/windows.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

const QColor kTeal(0, 128, 128);
const QColor kRed(255, 0, 0);
const char* const kRoadSolution = "начало\n  вверх 7\n  вправо 4\n  вниз 3\n  вправо 3\n  вверх 3\nконец";

class Goals : public UiTest {
protected:
    void TearDown() override {
        for (const auto& [path, bytes] : saved_) {
            std::ofstream(path, std::ios::binary) << bytes;
        }
        UiTest::TearDown();
    }
    // Replaces a file of the data folder for this test only.
    void replaceFile(const std::string& relative, const std::string& bytes) {
        const fs::path path = fs::path(dataDir()) / relative;
        const FileResult old = readFileBytes(path.string(), kMaxProgramFileBytes);
        saved_.emplace_back(path, old.ok() ? old.value() : std::string());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static void run() { QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton); }
    static QColor statusColour() { return controls().Label1->palette().color(QPalette::WindowText); }
    static QStringList& messages() { return dialogs::testHooks().messages; }

private:
    std::vector<std::pair<fs::path, std::string>> saved_;
};

TEST_F(Goals, ASolvedTaskSaysSoInTeal) {
    loadTask("Дорожка");
    setProgram(kRoadSolution);
    run();
    EXPECT_EQ(controls().Label1->text(), QStringLiteral("Задача решена!"));
    EXPECT_EQ(statusColour(), kTeal);
}

TEST_F(Goals, AnUnsolvedTaskNamesTheFirstUnmetCondition) {
    loadTask("Дорожка");
    setProgram("начало\n  вверх 7\nконец");
    run();
    // The line tells what is wrong on the board; the teacher's condition is its tooltip.
    const QString text = controls().Label1->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Кузябрик остановился на клетке ")) &&
                text.endsWith(QStringLiteral(", а не на h8")))
        << text.toStdString();
    EXPECT_TRUE(controls().Label1->toolTip().contains(QStringLiteral("Кузябрик должен стоять на клетке h8")))
        << controls().Label1->toolTip().toStdString();
    EXPECT_EQ(statusColour(), kRed);

    setProgram(kRoadSolution);
    run();
    EXPECT_EQ(controls().Label1->toolTip(), QString()) << "a solved task keeps no old condition";
}

// The run's own message stays; the line under it says the task is not solved.
TEST_F(Goals, ARunThatEndsWithAMessageNeverSolvesTheTask) {
    loadTask("Дорожка");
    setProgram("начало\n  вниз 1\nконец");
    run();
    const QStringList lines = controls().Label1->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << controls().Label1->text().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Не могу выполнить команду \"ВНИЗ 1\""));
    EXPECT_EQ(lines[1], QStringLiteral("Задача не решена"));
    EXPECT_EQ(statusColour(), kRed);
}

TEST_F(Goals, AStoppedRunSaysNothingAboutTheGoal) {
    loadTask("Дорожка");
    setProgram(kRoadSolution);
    session().runState.moveSpeed = 2;
    whenRunning([] { QTest::mouseClick(controls().SpeedButton2, Qt::LeftButton); });
    run();
    EXPECT_EQ(controls().Label1->text(), QString());
}

// A debug run stepped to its end judges the board as "Пуск" does; one stopped while it waits does not.
TEST_F(Goals, ADebugRunThatEndsSaysWhetherTheTaskIsSolved) {
    struct Case {
        const char* program;
        QString statusEnd; // the unmet goal's sentence names the cell reached, which the variant decides
        QColor colour;
    };
    const Case cases[] = {{kRoadSolution, QStringLiteral("Задача решена!"), kTeal},
                          {"начало\n  вверх 7\nконец", QStringLiteral(", а не на h8"), kRed}};
    // One stepper for every case: a timer it set can still fire after its run has ended.
    bool stepping = true;
    std::function<void()> step = [&] {
        if (!stepping || !session().runState.runActive) {
            return;
        }
        if (session().runState.debugStep == kDebugWaiting) {
            QTest::mouseClick(controls().BitBtn5, Qt::LeftButton); // "След.шаг"
        }
        later(2, step);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        loadTask("Дорожка");
        setProgram(c.program);
        later(2, step);
        QTest::mouseClick(controls().BitBtn5, Qt::LeftButton); // "Отладка"
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Отладка завершена.")});
        EXPECT_TRUE(controls().Label1->text().endsWith(c.statusEnd))
            << controls().Label1->text().toStdString();
        EXPECT_EQ(statusColour(), c.colour);
        messages().clear();
        form1().resetField();
    }
    stepping = false;
    QTest::qWait(10);
    setProgram(kRoadSolution);
    atEachDebugWait([] { QTest::mouseClick(controls().SpeedButton2, Qt::LeftButton); });
    QTest::mouseClick(controls().BitBtn5, Qt::LeftButton);
    EXPECT_EQ(controls().Label1->text(), QString()) << "stopped while it waited";
}

TEST_F(Goals, ATaskWithoutAGoalBehavesAsBefore) {
    replaceFile("usl/Дорожка.goal", "");
    fs::remove(fs::path(dataDir()) / "usl/Дорожка.goal");
    loadTask("Дорожка");
    EXPECT_TRUE(messages().isEmpty());
    setProgram(kRoadSolution);
    run();
    EXPECT_EQ(controls().Label1->text(), QString());
}

TEST_F(Goals, AFaultyGoalFileIsReportedByLineAndTheTaskLoadsWithoutIt) {
    replaceFile("usl/Дорожка.goal", "# цель\nисполнитель h8\nклетка z9: стена\n");
    loadTask("Дорожка");
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().contains(QStringLiteral("Дорожка.goal")))
        << messages().front().toStdString();
    EXPECT_TRUE(messages().front().contains(QStringLiteral("3"))) << "the line";
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Дорожка"));
    EXPECT_FALSE(MainWindowProbe::goalFile(form1()).goal.has_value());
    setProgram(kRoadSolution);
    run();
    EXPECT_EQ(controls().Label1->text(), QString());
}

// A goal file of two million faulty lines names the first few and counts the rest: one short message,
// where every fault in one box kept the window busy for many minutes.
TEST_F(Goals, AGoalFileFullOfFaultsGivesOneShortMessage) {
    std::string lines;
    for (int i = 0; i < 2'000'000; ++i) {
        lines += "x\n";
    }
    replaceFile("usl/Дорожка.goal", lines);
    loadTask("Дорожка");
    ASSERT_EQ(messages().size(), 1);
    const QString message = messages().front();
    EXPECT_LE(message.count(QStringLiteral("в строке")), 5) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("ошибки есть ещё в 1999995 строках")))
        << message.toStdString();
    EXPECT_EQ(controls().Label2->text(), QStringLiteral("Дорожка"));
}

TEST_F(Goals, CheckingASolutionOnEveryVariantChangesNeitherProgramNorBoard) {
    loadTask("Ягоды");
    const std::string solution =
        readTextFile(std::string(KUZBRIK_DATA_DIR) + "/../tests/solutions/Ягоды.prg", kMaxProgramFileBytes)
            .value();
    setProgram(solution);
    const QString program = controls().Memo1->toPlainText();
    const Grid before = session().board.pole;
    QAction* item = form1().menuBar()->findChild<QAction*>(QStringLiteral("checkAllVariants"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Проверить на всех вариантах"));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    item->trigger();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().startsWith(QStringLiteral("Решено на всех вариантах (")))
        << messages().front().toStdString();
    EXPECT_EQ(controls().Memo1->toPlainText(), program);
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            EXPECT_EQ(session().board.pole[x][y].kind, before[x][y].kind) << x << "," << y;
        }
    }
}

// A program that does nothing fails on every variant; the replay shows variant 1 on the board.
TEST_F(Goals, AFailingVariantIsCountedAndCanBeReplayedOnTheBoard) {
    loadTask("Ягоды");
    setProgram("начало\nконец");
    dialogs::testHooks().confirmations.push_back(true); // "Показать вариант N"
    controls().checkAllVariants->trigger();
    ASSERT_EQ(messages().size(), 1);
    const QString report = messages().front();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Не решено на "))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Первый такой вариант: 1."))) << report.toStdString();
    // The replay ran the program on variant 1, animated like "Пуск".
    Board expected = session().board;
    instantiateVariant(expected, 1);
    EXPECT_TRUE(controls().Memo1->isHidden()) << "the program view shows the replayed run";
    EXPECT_FALSE(controls().Label1->text().isEmpty());
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            EXPECT_EQ(session().board.pole[x][y].kind, expected.pole[x][y].kind)
                << "variant 1 at " << x << "," << y;
        }
    }
    EXPECT_EQ(session().board.posX, expected.posX);
    EXPECT_EQ(session().board.posY, expected.posY);
}

TEST_F(Goals, ALongCheckShowsItsProgressAndCanBeCancelled) {
    loadTask("Ягоды"); // 64 variants, each run to the line limit
    setProgram("начало\n  пока вверх нельзя или вверх можно повторять\n  кц\nконец"); // never ends
    bool progressShown = false;
    std::function<void()> cancel = [&] {
        auto* progress = form1().findChild<QProgressDialog*>(QStringLiteral("checkProgress"));
        if (progress == nullptr || !progress->isVisible()) {
            later(50, cancel);
            return;
        }
        progressShown = true;
        progress->cancel();
    };
    later(50, cancel);
    controls().checkAllVariants->trigger();
    EXPECT_TRUE(progressShown);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().front(), QStringLiteral("Проверка остановлена"));
}

// Without a task there is nothing to check on: the pupil is told to choose one, not that the task has
// no goal.
TEST_F(Goals, CheckingWithoutATaskAsksForOneFirst) {
    setProgram(kRoadSolution);
    QAction* item = form1().menuBar()->findChild<QAction*>(QStringLiteral("checkAllVariants"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().startsWith(QStringLiteral("Сначала выберите задачу")))
        << messages().front().toStdString();
    EXPECT_FALSE(messages().front().contains(QStringLiteral("нет цели")));

    replaceFile("usl/Дорожка.goal", "");
    fs::remove(fs::path(dataDir()) / "usl/Дорожка.goal");
    loadTask("Дорожка");
    messages().clear();
    item->trigger();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("У этой задачи нет цели: проверить программу нельзя.")});
}

TEST_F(Goals, TheHelpWindowSaysHowAPupilLearnsTheTaskIsSolved) {
    EXPECT_TRUE(
        control<QLabel>(&windows().help(), "solvedNote")->text().contains(QStringLiteral("Задача решена!")));
}

} // namespace
} // namespace kuzbrik::testing
