// The environment starts with only the splash and the main window; every other window is made the
// first time it is reached, once, and opens as it always did.
#include "temp_folder.h"

#include "ui/common/dialogs.h"
#include "ui/help/Unit12.h"
#include "ui/help/Unit5.h"
#include "ui/lesson/Unit10.h"
#include "ui/lesson/Unit2.h"
#include "ui/lesson/Unit6.h"
#include "ui/lesson/Unit9.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/Unit7.h"
#include "ui/main_window/Unit8.h"
#include "ui/main_window/application.h"
#include "ui/settings/Unit3.h"
#include "ui/teacher/Unit13.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace kuzbrik::testing {
namespace {

namespace fs = std::filesystem;

// An environment of its own on a fresh copy of the data folder, so no other test has reached any
// of its windows yet.
class WindowsOnDemand : public ::testing::Test {
protected:
    // The data folder is copied recursively into the temporary folder, so this environment reads
    // its own copy. The dialog hooks are switched on before the Application is made, and a failure
    // to open the main window stops the test in SetUp.
    void SetUp() override {
        fs::copy(KUZBRIK_DATA_DIR, fs::path(folder_.path()) / "data", fs::copy_options::recursive);
        dialogs::testHooks().active = true;
        environment_ = std::make_unique<Application>(folder_.at("data"));
        ASSERT_TRUE(environment_->openMainWindow());
    }

    Windows& windows() { return environment_->windows(); }

    // pointer reads the raw member without making anything, while reach calls the accessor that
    // makes the window on first use, so comparing the two shows whether and when a window was
    // made.
    struct Made {
        const char* what;
        std::function<QWidget*(Windows&)> pointer; // nullptr while the window is not made
        std::function<QWidget&(Windows&)> reach;   // the accessor the environment uses
        QString title;
    };

    // Ten windows, each with its raw member, its accessor and the title it is expected to open
    // with; the splash and the main window are missing from the list because they are made at
    // start.
    static std::vector<Made> everyWindowMadeOnDemand() {
        return {
            {"chooser", [](Windows& w) { return w.form2; },
             [](Windows& w) -> QWidget& { return w.taskChooser(); }, QStringLiteral("Выберите задачу")},
            {"settings", [](Windows& w) { return w.form3; },
             [](Windows& w) -> QWidget& { return w.settings(); }, QStringLiteral("Настройки")},
            {"help", [](Windows& w) { return w.form5; }, [](Windows& w) -> QWidget& { return w.help(); },
             QStringLiteral("Помощь")},
            {"manual control", [](Windows& w) { return w.form6; },
             [](Windows& w) -> QWidget& { return w.manualControl(); }, QStringLiteral("Режим управления")},
            {"exit question", [](Windows& w) { return w.form7; },
             [](Windows& w) -> QWidget& { return w.exitQuestion(); }, QStringLiteral("Кузябрик 4.0")},
            {"clear question", [](Windows& w) { return w.form8; },
             [](Windows& w) -> QWidget& { return w.clearQuestion(); }, QStringLiteral("Кузябрик 4.0")},
            {"hint", [](Windows& w) { return w.form9; },
             [](Windows& w) -> QWidget& { return w.hintDemonstration(); }, QStringLiteral("Подсказка")},
            {"tale", [](Windows& w) { return w.form10; }, [](Windows& w) -> QWidget& { return w.tale(); },
             QStringLiteral("Сказка")},
            {"about", [](Windows& w) { return w.form12; }, [](Windows& w) -> QWidget& { return w.about(); },
             QStringLiteral("Кузябрик 4.0")},
            {"password", [](Windows& w) { return w.form13; },
             [](Windows& w) -> QWidget& { return w.password(); }, QStringLiteral("Ввод пароля")},
        };
    }

    // folder_ is declared before environment_, so the environment is destroyed first, while its
    // copy of the data folder still exists.
    TempFolder folder_;
    std::unique_ptr<Application> environment_;
};

TEST_F(WindowsOnDemand, StartMakesOnlyTheSplashAndTheMainWindowAndEachOtherIsMadeOnce) {
    EXPECT_NE(windows().form4, nullptr);
    EXPECT_NE(windows().form1, nullptr);
    // All ten members are checked for null before any window is reached.
    for (const Made& window : everyWindowMadeOnDemand()) {
        EXPECT_EQ(window.pointer(windows()), nullptr) << window.what << " was made at start";
    }
    for (const Made& window : everyWindowMadeOnDemand()) {
        // The first reach makes the window; after it, the raw member must hold the same address, a
        // second reach must return that same object, and the window must not be shown yet.
        QWidget& first = window.reach(windows());
        EXPECT_EQ(&first, window.pointer(windows())) << window.what;
        EXPECT_EQ(&window.reach(windows()), &first) << window.what << " was made twice";
        EXPECT_EQ(first.windowTitle(), window.title) << window.what;
        EXPECT_FALSE(first.isVisible()) << window.what << " is shown before it is opened";
    }
}

// The main window's own button reaches the settings, which no one has made yet.
TEST_F(WindowsOnDemand, AButtonOpensAWindowNotMadeBefore) {
    // Settings must not have been made yet, so the click below is what makes them.
    ASSERT_EQ(windows().form3, nullptr);
    auto* settingsButton = windows().form1->findChild<QPushButton*>(QStringLiteral("BitBtn2"));
    ASSERT_NE(settingsButton, nullptr);
    // A real mouse click on the main window's BitBtn2 makes and shows the settings; while they are
    // open, the main window is disabled.
    QTest::mouseClick(settingsButton, Qt::LeftButton);
    ASSERT_NE(windows().form3, nullptr);
    EXPECT_TRUE(windows().form3->isVisible());
    EXPECT_FALSE(windows().form1->isEnabled());
    windows().form3->close();
}

} // namespace
} // namespace kuzbrik::testing
