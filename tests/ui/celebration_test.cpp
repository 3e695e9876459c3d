// The celebration over the board after a pupil's run that solves the task.
#include "main_window_probe.h"
#include "ui_fixture.h"

#include "ui/common/dialogs.h"
#include "ui/main_window/celebration.h"
#include "ui/settings/user_settings.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace kuzbrik::testing {
namespace {

const char* const kRoadSolution = "начало\n  вверх 7\n  вправо 4\n  вниз 3\n  вправо 3\n  вверх 3\nконец";
const char* const kRoadUnsolved = "начало\n  вверх 7\nконец";

class CelebrationTest : public UiTest {
protected:
    void TearDown() override {
        form1().applyViewSettings(UserSettings{});
        UiTest::TearDown();
    }
    static Celebration* celebration() {
        return form1().findChild<Celebration*>(QStringLiteral("celebration"));
    }
    static bool celebrating() { return celebration() != nullptr && !celebration()->isHidden(); }
    static void run() { QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton); }
    // "Отладка" pressed, then "След.шаг" each time the run waits, until it ends.
    void debugRun() {
        bool stepping = true;
        std::function<void()> step = [&] {
            if (!stepping || !session().runState.runActive) {
                return;
            }
            if (session().runState.debugStep == kDebugWaiting) {
                QTest::mouseClick(controls().BitBtn5, Qt::LeftButton);
            }
            later(2, step);
        };
        later(2, step);
        QTest::mouseClick(controls().BitBtn5, Qt::LeftButton);
        stepping = false;
        QTest::qWait(10); // the last timer the stepper set fires and does nothing
    }
    static void waitForTheEnd() {
        EXPECT_TRUE(QTest::qWaitFor([] { return !celebrating(); }, 5000)) << "the celebration never ended";
    }
};

// It shows over the board, goes by itself, and the board is then exactly as without it.
TEST_F(CelebrationTest, ASolvedRunCelebratesOverTheBoardAndLeavesItAsItWas) {
    form1().show();
    loadTask("Дорожка");
    setProgram(kRoadSolution);
    run();
    ASSERT_EQ(controls().Label1->text(), QStringLiteral("Задача решена!"));
    ASSERT_TRUE(celebrating());
    const QImage picture = MainWindowProbe::fieldPicture(form1()).copy();
    EXPECT_TRUE(QTest::qWaitFor([] { return celebration()->progress() > 0.2; }, 5000));
    const QImage during = controls().Image1->grab().toImage();

    waitForTheEnd();
    EXPECT_FALSE(celebration()->running());
    const QImage after = controls().Image1->grab().toImage();
    EXPECT_NE(during, after) << "nothing was seen over the board";
    EXPECT_EQ(MainWindowProbe::fieldPicture(form1()), picture) << "the run's picture itself was drawn on";
    form1().showpole(session().board.heading);
    EXPECT_EQ(controls().Image1->grab().toImage(), after) << "the board is not as before";
    EXPECT_EQ(controls().Label1->text(), QStringLiteral("Задача решена!"));
}

TEST_F(CelebrationTest, OnlyASolvedNormalRunWithTheSwitchOnCelebrates) {
    struct Case {
        const char* name;
        const char* program;
        bool debug;
        bool switchedOn;
        bool solved; // what the status line says, so that the case is not empty
    };
    const Case cases[] = {
        {"unsolved", kRoadUnsolved, false, true, false},
        {"run ending with a message", "начало\n  вниз 1\nконец", false, true, false},
        {"solved step by step", kRoadSolution, true, true, true},
        {"switched off", kRoadSolution, false, false, true},
    };
    for (const Case& c : cases) {
        UserSettings settings;
        settings.celebration = c.switchedOn;
        form1().applyViewSettings(settings);
        loadTask("Дорожка");
        setProgram(c.program);
        c.debug ? debugRun() : run();
        EXPECT_EQ(controls().Label1->text() == QStringLiteral("Задача решена!"), c.solved) << c.name;
        EXPECT_FALSE(celebrating()) << c.name;
        dialogs::testHooks().messages.clear();
        form1().resetField();
    }
}

// A reset (a press on the program view) or the start of another run ends it at once.
TEST_F(CelebrationTest, AResetOrANewRunEndsItAtOnce) {
    loadTask("Дорожка");
    setProgram(kRoadSolution);
    run();
    ASSERT_TRUE(celebrating());
    QTest::mouseClick(controls().ListBox1->viewport(), Qt::LeftButton);
    EXPECT_FALSE(celebrating()) << "after a reset";

    run();
    ASSERT_TRUE(celebrating());
    setProgram(kRoadUnsolved);
    bool seenDuringTheRun = true;
    whenRunning([&] { seenDuringTheRun = celebrating(); });
    run();
    EXPECT_FALSE(seenDuringTheRun) << "during the next run";
    EXPECT_FALSE(celebrating()) << "after an unsolved run";
}

} // namespace
} // namespace kuzbrik::testing
