// The goal on the main window's board: faint before a run, green and red after a judged one until
// the field is reset, nothing with the switch off; and the goal typed in the task editor.
#include "main_window_probe.h"
#include "task_editor_fixture.h"
#include "ui_fixture.h"

#include "field_render/goal_overlay.h"
#include "ui/board/field_canvas.h"
#include "ui/teacher/task_editor.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace kuzbrik::testing {
namespace {

const char* const kRoadSolution = "начало\n  вверх 7\n  вправо 4\n  вниз 3\n  вправо 3\n  вверх 3\nконец";

class GoalOnBoard : public UiTest {
protected:
    void TearDown() override {
        form1().applyViewSettings(UserSettings{});
        UiTest::TearDown();
    }
    static void showGoal(bool shown) {
        UserSettings settings;
        settings.goalOnBoard = shown;
        form1().applyViewSettings(settings);
    }
    static QImage field() { return MainWindowProbe::fieldPicture(form1()).copy(); }
    static void run(const char* program) {
        setProgram(program);
        QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    }
    static int pixelsOf(const QImage& picture, QRgb colour) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                count += (picture.pixel(x, y) & 0xffffffu) == (colour & 0xffffffu);
            }
        }
        return count;
    }
    // The cells (x, y from the top) where two pictures of the board differ.
    static std::vector<std::pair<int, int>> changedCells(const QImage& before, const QImage& after) {
        std::vector<std::pair<int, int>> cells;
        const int side = before.width() / kFieldSize;
        for (int x = 1; x <= kFieldSize; ++x) {
            for (int y = 1; y <= kFieldSize; ++y) {
                const QRect cell((x - 1) * side, (y - 1) * side, side, side);
                if (before.copy(cell) != after.copy(cell)) {
                    cells.emplace_back(x, y);
                }
            }
        }
        return cells;
    }
    static QImage cellOf(const QImage& picture, Place place) {
        const int side = picture.width() / kFieldSize;
        return picture.copy((place.x - 1) * side, (place.y - 1) * side, side, side);
    }
};

TEST_F(GoalOnBoard, ShowsTheGoalFaintlyOnlyWhenSwitchedOn) {
    loadTask("Дорожка"); // the goal: the executor on h8
    showGoal(false);
    const QImage plain = field();
    showGoal(true);
    const QImage withGoal = field();
    EXPECT_EQ(changedCells(plain, withGoal), (std::vector<std::pair<int, int>>{{8, 1}}));
    EXPECT_EQ(pixelsOf(withGoal, kGoalHeldColour) + pixelsOf(withGoal, kGoalFailedColour), 0) << "not judged";

    loadTask("Лесенка");
    ASSERT_NE(MainWindowProbe::goalFile(form1()).goal, std::nullopt);
    showGoal(false);
    const QImage otherPlain = field();
    showGoal(true);
    EXPECT_NE(field(), otherPlain) << "a newly loaded task shows its own goal";
}

// After a run its verdict stays on the board until the field is reset; a run that ended with a
// message of its own leaves the goal unjudged.
TEST_F(GoalOnBoard, AfterARunHeldIsGreenAndFailedRedUntilTheFieldIsReset) {
    loadTask("Дорожка");
    struct Case {
        const char* name;
        const char* program;
        bool green;
        bool red;
    };
    const std::vector<Case> cases = {
        {"solved", kRoadSolution, true, false},
        {"stopped short of h8", "начало\n  вверх 7\nконец", false, true},
        {"ran into the edge", "начало\n  вверх 9\nконец", false, false},
    };
    for (const Case& c : cases) {
        run(c.program);
        const QImage after = field();
        EXPECT_EQ(pixelsOf(after, kGoalHeldColour) > 0, c.green) << c.name;
        EXPECT_EQ(pixelsOf(after, kGoalFailedColour) > 0, c.red) << c.name;
        EXPECT_EQ(pixelsOf(cellOf(after, {8, 1}), c.green ? kGoalHeldColour : kGoalFailedColour) > 0,
                  c.green || c.red)
            << c.name << ": on h8";

        showGoal(false);
        EXPECT_EQ(pixelsOf(field(), kGoalHeldColour) + pixelsOf(field(), kGoalFailedColour), 0)
            << c.name << ", switched off";
        showGoal(true);
        EXPECT_EQ(pixelsOf(field(), kGoalHeldColour) > 0, c.green) << c.name << ", switched on again";

        form1().resetField();
        EXPECT_EQ(pixelsOf(field(), kGoalHeldColour) + pixelsOf(field(), kGoalFailedColour), 0)
            << c.name << ", after a reset";
    }
}

// A new run puts the last run's verdict away at once: one that is not judged leaves the goal faint.
TEST_F(GoalOnBoard, ANewRunPutsTheLastVerdictAway) {
    loadTask("Дорожка");
    run(kRoadSolution);
    ASSERT_GT(pixelsOf(field(), kGoalHeldColour), 0);
    run("начало\n  вверх 9\nконец");
    EXPECT_EQ(pixelsOf(field(), kGoalHeldColour) + pixelsOf(field(), kGoalFailedColour), 0);
}

// "Back on the start": the start cell is the one the run began on, among the task's four, not where
// the executor stands at the end.
TEST_F(GoalOnBoard, TheStartConditionIsJudgedOnTheCellTheRunBeganOn) {
    loadTask("Бумеранг"); // the executor back on its start, and a gray cube on h4
    run("начало\n  вправо 1\nконец");
    const QImage after = field();
    const Place end{session().board.posX, session().board.posY};
    ASSERT_EQ(end.y, 5);
    const Place start{end.x - 1, end.y};
    EXPECT_GT(pixelsOf(cellOf(after, start), kGoalFailedColour), 0) << "not back on its start";
    EXPECT_EQ(pixelsOf(cellOf(after, end), kGoalFailedColour), 0) << "the end is no start";
    EXPECT_EQ(pixelsOf(after, kGoalHeldColour), 0);
    EXPECT_GT(pixelsOf(cellOf(after, {8, 5}), kGoalFailedColour), 0) << "no gray cube on h4";

    run("начало\nконец");
    EXPECT_GT(pixelsOf(cellOf(field(), {session().board.posX, 5}), kGoalHeldColour), 0) << "never moved";
}

class GoalInTaskEditor : public OpenTaskEditor {
protected:
    static QImage field() { return control<FieldCanvas>(editor(), "fieldCanvas")->image().copy(); }
};

TEST_F(GoalInTaskEditor, TheFieldShowsTheGoalBeingTypedWhileItParses) {
    const QImage plain = field();
    auto* goal = control<QPlainTextEdit>(editor(), "goalEdit");
    goal->setPlainText(QStringLiteral("клетка c1: красный кубик"));
    const QImage drawn = field();
    ASSERT_NE(drawn, plain);
    const int side = drawn.width() / kFieldSize;
    const QRect c1(2 * side, 7 * side, side, side);
    EXPECT_NE(drawn.copy(c1), plain.copy(c1));
    EXPECT_EQ(drawn.copy(0, 0, drawn.width(), 7 * side), plain.copy(0, 0, drawn.width(), 7 * side))
        << "nothing above row 1";

    goal->setPlainText(QStringLiteral("клетка c1: красный кубик\nисполнитель z9"));
    EXPECT_EQ(field(), plain) << "a goal with a fault is not drawn";
    goal->clear();
    EXPECT_EQ(field(), plain);
}

} // namespace
} // namespace kuzbrik::testing
