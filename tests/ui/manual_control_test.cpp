/*
 * Tests the manual control window, TForm6, which BitBtn4 opens from the main window. Arrow keys
 * move the executor and push cubes, a blocked key only turns the picture, other keys do nothing,
 * and closing gives the loaded task back. setTask builds each task from eight row strings into the
 * board's taskPole and resets the field. The tests then press keys at the window and read the
 * shared session board, and read the field picture through MainWindowProbe. TearDown closes any
 * window a test left open and restores Label2's text before the fixture's own teardown.
 */
#include "main_window_probe.h"
#include "ui_fixture.h"

#include "field_render/showpole.h"
#include "test_board.h"
#include "ui/lesson/Unit6.h"
#include "ui/main_window/windows.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace kuzbrik::testing {
namespace {

class ManualControl : public UiTest {
protected:
    void TearDown() override {
        if (control().isVisible()) {
            control().close();
        }
        controls().Label2->setText(QStringLiteral("Задача не загружена")); // as later suites expect
        UiTest::TearDown();
    }
    static TForm6& control() { return windows().manualControl(); }
    static Board& board() { return session().board; }

    // A task of eight rows of cell codes ('.' a free cell), one start cell 'A'; a cube of unknown colour
    // lists every colour.
    static void setTask(Rows rows) {
        for (std::string& row : rows) {
            // Free cells are written as '.' in the rows and turned into '0' before cellsFrom reads
            // them.
            std::replace(row.begin(), row.end(), '.', '0');
        }
        Grid cells = cellsFrom(rows);
        for (auto& column : cells) {
            for (TCell& cell : column) {
                cell.colors = {0, 1, 2, 3, 4};
            }
        }
        // The rows go into taskPole, not pole; resetField then builds the field from the task,
        // with the single start counted.
        board().taskPole = cells;
        board().startCount = 1;
        form1().resetField();
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // Keys go to the manual control window itself, since the main window is disabled while it
        // is open.
        QTest::keyClick(&control(), key, modifiers);
    }
    // The field picture drawn with the executor facing `facing`.
    static QImage pictureFacing(char facing) {
        form1().showpole(facing);
        // copy() takes the picture's own pixels, so a later showpole cannot alter the image the
        // caller keeps.
        return MainWindowProbe::fieldPicture(form1()).copy();
    }
};

// Row 1 has the start in column 1 and a cube in column 2, which the tests see as kRedCube; column
// 3 is free.
const std::vector<std::string> kPushRow = {
    "A30.....", "........", "........", "........", "........", "........", "........", "........",
};

TEST_F(ManualControl, StartsOnAFreshVariantWithTheMainWindowDisabled) {
    setTask(kPushRow);
    // Clicking BitBtn4 opens the window on a variant of the loaded task.
    controls().BitBtn4->click();
    EXPECT_TRUE(control().isVisible());
    EXPECT_FALSE(form1().isEnabled());
    EXPECT_EQ(control().windowTitle(), QStringLiteral("Режим управления"));
    EXPECT_EQ(control().size(), QSize(249, 85));
    EXPECT_EQ(kuzbrik::testing::control<QLabel>(control(), "Label1")->text(),
              QStringLiteral(
                  "Включен режим управления. Для перемещения Кузябрика используйте клавиши со стрелками"));
    EXPECT_EQ(controls().Label1->text(), QStringLiteral("Запущен режим управления"));
    EXPECT_EQ(controls().Label1->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    // The executor starts on the start cell, column 1 of row 1, and no program run is active.
    EXPECT_EQ(board().posX, 1);
    EXPECT_EQ(board().posY, 1);
    EXPECT_FALSE(session().runState.runActive);
}

// The cube moves one cell and the executor takes its place at once, as a program's move would.
TEST_F(ManualControl, AnArrowPushesACubeAtOnce) {
    setTask(kPushRow);
    controls().BitBtn4->click();
    press(Qt::Key_Right);
    // One Right press moves the executor from column 1 to 2 and the cube from 2 to 3 in the same
    // step, with the heading now 'r' and posDX at 0.
    EXPECT_EQ(board().posX, 2);
    EXPECT_EQ(board().pole[3][1].kind, kRedCube);
    EXPECT_EQ(board().heading, 'r');
    EXPECT_EQ(board().posDX, 0);
    press(Qt::Key_Right, Qt::ShiftModifier); // Shift does not matter
    EXPECT_EQ(board().posX, 3);
    EXPECT_EQ(board().pole[4][1].kind, kRedCube);
    // Control and Alt are ignored too: Down moves the executor to row 2 and turns the heading to
    // 'd'.
    press(Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(board().posY, 2);
    EXPECT_EQ(board().heading, 'd');
}

// A blocked way turns only the picture; the heading stays.
TEST_F(ManualControl, ARefusedKeyTurnsOnlyThePicture) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Qt::Key key;
        char facing;
    };
    // Each case starts from eight free rows and changes only row 1.
    const std::vector<std::string> free(8, "........");
    std::vector<std::string> wall = free, cubesToWall = free;
    wall[0] = "A7......";
    cubesToWall[0] = "A1267...";
    const Case cases[] = {
        {"wall to the right", wall, Qt::Key_Right, 'r'},
        {"cubes up to a wall", cubesToWall, Qt::Key_Right, 'r'},
        {"left edge", wall, Qt::Key_Left, 'l'},
        {"top edge", wall, Qt::Key_Up, 'u'},
    };
    for (const Case& c : cases) {
        setTask(c.rows);
        controls().BitBtn4->click();
        // The field before the key, used to show that the press changed no cell of row 1.
        const Grid before = board().pole;
        press(c.key);
        // The shown picture is copied before pictureFacing redraws the field.
        const QImage shown = MainWindowProbe::fieldPicture(form1()).copy();
        EXPECT_EQ(board().posX, 1) << c.name;
        EXPECT_EQ(board().posY, 1) << c.name;
        // The heading stays at 'u', the start heading, whichever way the picture turned.
        EXPECT_EQ(board().heading, 'u') << c.name;
        for (int x = 1; x <= kFieldSize; ++x) {
            EXPECT_EQ(board().pole[x][1].kind, before[x][1].kind) << c.name;
        }
        // The shown picture must equal one drawn facing the key's way. The three sideways cases
        // must also differ from the up-facing picture, which proves a turn was drawn. The top-edge
        // case already faces 'u', so only equality is checked for it.
        EXPECT_EQ(shown, pictureFacing(c.facing)) << c.name;
        if (c.facing != 'u') {
            EXPECT_NE(shown, pictureFacing('u')) << c.name;
        }
        // Closed so the next case's click opens the window on its own task.
        control().close();
    }
}

TEST_F(ManualControl, OtherKeysDoNothing) {
    setTask(kPushRow);
    controls().BitBtn4->click();
    const QImage before = MainWindowProbe::fieldPicture(form1()).copy();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_A, {}},      {Qt::Key_A, Qt::ShiftModifier}, {Qt::Key_Space, {}},
        {Qt::Key_Return, {}}, {Qt::Key_Escape, {}},           {Qt::Key_Shift, {}},
        {Qt::Key_Home, {}},
    };
    // Letters with and without Shift, Space, Return, Escape, a lone Shift and Home: none of them
    // closes the window, moves the executor or moves the cube from column 2.
    for (const auto& [key, modifiers] : keys) {
        press(key, modifiers);
        EXPECT_TRUE(control().isVisible()) << key;
        EXPECT_EQ(board().posX, 1) << key;
        EXPECT_EQ(board().pole[2][1].kind, kRedCube) << key;
    }
    EXPECT_EQ(MainWindowProbe::fieldPicture(form1()), before);
}

// Closing puts the task back as loaded, open choices and all.
TEST_F(ManualControl, ClosingTheWindowPutsTheTaskBack) {
    setTask({"A30.89..", "..8.....", "........", "........", "........", "........", "........", "........"});
    controls().BitBtn4->click();
    // Opening must leave no kHidden kind in column 5 of row 1, so the board differs from the task
    // before any key is pressed.
    EXPECT_NE(board().pole[5][1].kind, kHidden) << "the variant resolves hidden cells";
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    control().close();
    EXPECT_FALSE(control().isVisible());
    EXPECT_TRUE(form1().isEnabled());
    EXPECT_TRUE(controls().Label1->text().isEmpty());
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            // After two moves and a close, every cell must have its task kind again, the
            // unresolved cell included.
            EXPECT_EQ(board().pole[x][y].kind, board().taskPole[x][y].kind) << x << "," << y;
        }
    }
    EXPECT_EQ(board().heading, 'u');
}

TEST_F(ManualControl, Screenshot) {
    const QByteArray folder = qgetenv("KUZBRIK_SCREENSHOTS");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "set KUZBRIK_SCREENSHOTS to a folder to save screenshots";
    }
    loadTask("Толкаю");
    controls().BitBtn4->click();
    press(Qt::Key_Right);
    // qWait lets 200 ms of events run before the two grabs.
    QTest::qWait(200);
    const QString path = QString::fromLocal8Bit(folder);
    form1().grab().save(path + QStringLiteral("/manual-main.png"));
    control().grab().save(path + QStringLiteral("/manual-window.png"));
}

} // namespace
} // namespace kuzbrik::testing
