// The board as the main window shows it, taken from a screenshot of the whole window, shows in every
// cell what the board drawn at its own 280 pixels shows. Run once more by CTest with
// QT_SCALE_FACTOR=1.4 (the factor "Авто" picks for 1920 x 1080), where the window draws the board
// larger for a screen with a device pixel ratio.
#include "board_cells.h"
#include "ui_fixture.h"

#include "field_render/showpole.h"
#include "field_render/sprites.h"
#include "ui/main_window/windows.h"
#include "ui/settings/user_settings.h"

#include <QColor>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

namespace kuzbrik::testing {
namespace {

// Letters drawn at another size differ from the 280-pixel board in their edges only (see
// board_cells.h for what the tolerance lets through).
constexpr int kTolerance = 40;

class BoardOnScreen : public UiTest {
protected:
    // The board itself is compared: the goal, the trail and the celebration drawn over it are left out.
    void SetUp() override {
        UiTest::SetUp();
        UserSettings settings;
        settings.goalOnBoard = false;
        settings.runTrail = false;
        settings.celebration = false;
        form1().applyViewSettings(settings);
    }
    void TearDown() override {
        form1().applyViewSettings(UserSettings{});
        UiTest::TearDown();
    }
    // The field box's part of a screenshot of the whole main window, in the screen's pixels.
    static QImage fieldOnScreen() {
        const QPixmap shot = form1().grab();
        const double ratio = shot.devicePixelRatio();
        const QRect box(controls().Image1->mapTo(&form1(), QPoint(0, 0)), controls().Image1->size());
        const QRect pixels(qRound(box.x() * ratio), qRound(box.y() * ratio), qRound(box.width() * ratio),
                           qRound(box.height() * ratio));
        return shot.toImage().copy(pixels);
    }

    // The same board and executor drawn at 280 pixels.
    static QImage boardAtItsOwnSize() {
        const Result<Sprites> sprites = loadSprites(dataDir());
        EXPECT_TRUE(sprites.ok());
        QImage plain;
        showpole(plain, session().board, session().board.heading, session().assets.background,
                 sprites.value());
        return plain;
    }

    static void expectTheSameBoard(const std::string& what) {
        QApplication::processEvents();
        EXPECT_EQ(cellsThatDiffer(boardAtItsOwnSize(), fieldOnScreen(), kTolerance)
                      .join(QStringLiteral(", "))
                      .toStdString(),
                  "")
            << what << ", device pixel ratio " << form1().devicePixelRatioF();
    }

    static void run(const std::string& program) {
        setProgram(program);
        QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
        ASSERT_FALSE(session().runState.runActive);
    }
};

// Every step redraws the board on the picture of the step before, which the window has given the
// screen's device pixel ratio.
TEST_F(BoardOnScreen, LettersQuestionMarksAndTheExecutorAreInTheirCells) {
    loadTask("Слово");
    expectTheSameBoard("Слово loaded");
    run("начало\n  вверх 2\n  вправо 1\nконец");
    expectTheSameBoard("Слово after a run");

    loadTask("Тайник");
    expectTheSameBoard("Тайник loaded");
    run("начало\n  вниз 1\nконец");
    expectTheSameBoard("Тайник after a run");

    loadTask("Бумеранг");
    expectTheSameBoard("Бумеранг loaded");
}

// A cube takes the pen the cells drawn before it left: black after a wall earlier in the scan, as
// here after the wall at a8. The board on the screen keeps that colour at every scale.
TEST_F(BoardOnScreen, APushedCubeKeepsTheOutlineOfTheBoardAtItsOwnSize) {
    loadTask("Толкаю");
    run("начало\n  вправо 1\n  вверх 3\n  влево 6\n  вниз 1\n  влево 1\n  вверх 1\nконец");
    ASSERT_EQ(session().board.pole[1][3].kind, kGrayCube) << "the cube is at a6";
    expectTheSameBoard("Толкаю, the cube pushed to a6");
    const QImage plain = boardAtItsOwnSize();
    const QImage& shown = controls().Image1->image();
    const double scale = shown.width() / 280.0;
    // The middle of the cube's left and top outlines, logical pixel 1 of the cell's column and row.
    for (const QPoint logical : {QPoint(1, 87), QPoint(17, 71)}) {
        const QPoint picture(qRound((logical.x() + 0.5) * scale), qRound((logical.y() + 0.5) * scale));
        EXPECT_EQ(QColor(shown.pixel(picture)).name(), QColor(plain.pixel(logical)).name())
            << "at " << logical.x() << "," << logical.y() << ", picture scale " << scale;
    }
    EXPECT_EQ(QColor(plain.pixel(1, 87)).name(), QStringLiteral("#000000"));
}

} // namespace
} // namespace kuzbrik::testing
