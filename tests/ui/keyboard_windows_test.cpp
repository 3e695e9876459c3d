// Every window by keyboard: Esc closes the secondary windows, Enter presses their default button, and
// Tab reaches every control that can take the focus, in the order a pupil reads them.
#include "keyboard_fixture.h"

#include "ui/common/dialogs.h"
#include "ui/help/Unit12.h"
#include "ui/help/Unit5.h"
#include "ui/help/teacher_guide.h"
#include "ui/lesson/Unit10.h"
#include "ui/lesson/Unit2.h"
#include "ui/main_window/Unit7.h"
#include "ui/main_window/Unit8.h"
#include "ui/main_window/windows.h"
#include "ui/settings/Unit3.h"
#include "ui/teacher/Unit13.h"

#include <QAction>
#include <QGuiApplication>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolButton>

#include <functional>

namespace kuzbrik::testing {
namespace {

class KeyboardWindows : public KeyboardTest {
protected:
    static bool takesTab(const QWidget* widget) {
        return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
               widget->focusProxy() == nullptr;
    }

    // The controls Tab visits from `start` until it comes back (Ctrl+Tab where the focus is in the
    // program editor, which keeps Tab for itself).
    static std::vector<QWidget*> tabWalk(QWidget* start) {
        start->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> visited{start};
        for (int i = 0; i < 60; ++i) {
            QWidget* now = QApplication::focusWidget();
            const bool editor = now == controls().Memo1;
            QTest::keyClick(now, Qt::Key_Tab, editor ? Qt::ControlModifier : Qt::NoModifier);
            if (QApplication::focusWidget() == start) {
                break;
            }
            visited.push_back(QApplication::focusWidget());
        }
        return visited;
    }

    // Every control of `window` that Tab should reach, none missing from `walk`.
    static void expectEveryControlReached(const QWidget& window, const std::vector<QWidget*>& walk) {
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (child->window() == &window && takesTab(child)) {
                EXPECT_NE(std::find(walk.begin(), walk.end(), child), walk.end())
                    << window.objectName().toStdString() << ": Tab never reaches "
                    << child->objectName().toStdString() << " (" << child->metaObject()->className() << ")";
            }
        }
    }

    // Keys reach a window's shortcuts only while it is the active window.
    static void activate(QWidget& window) {
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    static QWidget* focusIn(QWidget& window) {
        QWidget* focused = window.focusWidget();
        return focused != nullptr && focused->isVisible() ? focused : &window;
    }

    static QWidget* topLevel(const char* name) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(name) && widget->isVisible()) {
                return widget;
            }
        }
        return nullptr;
    }
};

std::vector<std::string> namesOf(const std::vector<QWidget*>& widgets) {
    std::vector<std::string> names;
    for (const QWidget* widget : widgets) {
        names.push_back(widget->objectName().toStdString());
    }
    return names;
}

// Each secondary window: how it opens, its default button (none in a window that only shows
// something), and whether Enter may really be pressed in the test ("Да" of the exit question would
// end the program).
TEST_F(KeyboardWindows, EscClosesEachSecondaryWindowAndEnterPressesItsDefaultButton) {
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
        const char* defaultButton;
        bool pressEnter;
        bool mainDisabledWhileOpen;
    };
    const Case cases[] = {
        {"task chooser",
         [] {
             controls().BitBtn1->click();
             return &windows().taskChooser();
         },
         "BitBtn2", true, true},
        {"settings",
         [] {
             controls().BitBtn2->click();
             return &windows().settings();
         },
         "BitBtn1", true, true},
        {"help",
         [] {
             controls().BitBtn3->click();
             return &windows().help();
         },
         "BitBtn1", true, true},
        {"clear question",
         [] {
             controls().N57->trigger();
             return &windows().clearQuestion();
         },
         "BitBtn1", true, false},
        {"exit question",
         [] {
             form1().close();
             return &windows().exitQuestion();
         },
         "BitBtn1", false, false},
        {"about",
         [] {
             controls().SpeedButton3->click();
             return &windows().about();
         },
         nullptr, false, false},
        {"tale",
         [] {
             loadTask("Поезд");
             controls().BitBtn7->click();
             return &windows().tale();
         },
         "BitBtn1", true, true},
        {"key list",
         [] {
             controls().BitBtn3->click();
             control<QPushButton>(&windows().help(), "keysButton")->click();
             return topLevel("keyList");
         },
         nullptr, false, true},
        {"language reference",
         [] {
             controls().BitBtn3->click();
             control<QPushButton>(&windows().help(), "referenceButton")->click();
             return topLevel("languageReference");
         },
         nullptr, false, true},
        {"teacher's guide",
         [] {
             setTeacherGuidePath(QStringLiteral(KUZBRIK_DATA_DIR "/../doc/teacher-guide.md"));
             controls().BitBtn3->click();
             control<QPushButton>(&windows().help(), "guideButton")->click();
             return topLevel("teacherGuide");
         },
         nullptr, false, true},
        {"task editor",
         [] {
             form1().openTaskEditor();
             return topLevel("taskEditor");
         },
         nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        dialogs::testHooks().confirmations.assign(4, false);
        QPointer<QWidget> window = c.open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        activate(*window);
        if (c.defaultButton != nullptr) {
            auto* button = control<QPushButton>(window.data(), c.defaultButton);
            EXPECT_TRUE(button->isDefault());
            if (c.pressEnter) {
                QSignalSpy pressed(button, &QAbstractButton::clicked);
                QTest::keyClick(focusIn(*window), Qt::Key_Return);
                EXPECT_EQ(pressed.count(), 1);
                if (window != nullptr && !window->isVisible()) {
                    window = c.open();
                    activate(*window);
                }
            }
        }
        ASSERT_NE(window, nullptr);
        QTest::keyClick(focusIn(*window), Qt::Key_Escape);
        EXPECT_TRUE(window == nullptr || !window->isVisible());
        // What stays open under the window (the help under its lists) closes the same way.
        if (windows().form5 != nullptr && windows().help().isVisible()) {
            activate(windows().help());
            QTest::keyClick(focusIn(windows().help()), Qt::Key_Escape);
        }
        if (c.mainDisabledWhileOpen) {
            EXPECT_TRUE(form1().isEnabled()) << "the main window is back";
        }
    }
}

// A window left with another button pressed by keys opens again with its own default button: Enter
// then says "Да" in the settings, not the "Отмена" pressed the time before.
TEST_F(KeyboardWindows, EnterPressesTheDesignedDefaultAfterAnotherButtonWasUsed) {
    controls().BitBtn2->click();
    TForm3& settings = windows().settings();
    activate(settings);
    auto* yes = control<QPushButton>(&settings, "BitBtn1");
    auto* cancel = control<QPushButton>(&settings, "BitBtn2");
    cancel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cancel, Qt::Key_Space);
    ASSERT_FALSE(settings.isVisible());
    controls().BitBtn2->click();
    activate(settings);
    EXPECT_TRUE(yes->isDefault());
    EXPECT_FALSE(cancel->isDefault());
    QSignalSpy pressed(yes, &QAbstractButton::clicked);
    QTest::keyClick(focusIn(settings), Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_FALSE(settings.isVisible());
}

// The main window's Tab order follows the screen: the buttons beside the board from the top, the
// loop list, the lower buttons, then the editor and the task's text; nothing is left out.
TEST_F(KeyboardWindows, TabWalksTheMainWindowInReadingOrder) {
    loadTask("Поезд"); // a task with a tale and a text, so that «Сказка» takes part
    focusMainWindow(controls().BitBtn1);
    const std::vector<QWidget*> walk = tabWalk(controls().BitBtn1);
    expectEveryControlReached(form1(), walk);
    std::vector<QWidget*> expected;
    for (QWidget* control : std::initializer_list<QWidget*>{
             controls().BitBtn1, controls().BitBtn4, controls().BitBtn5, controls().SpeedButton1,
             controls().SpeedButton2, controls().ListBox2, controls().BitBtn7, controls().BitBtn3,
             controls().BitBtn2, controls().BitBtn6, controls().Memo1, controls().Memo2,
             controls().SpeedButton3, controls().SpeedButton4}) {
        if (takesTab(control)) {
            expected.push_back(control);
        }
    }
    EXPECT_EQ(namesOf(walk), namesOf(expected));

    // Ctrl+Shift+Tab leaves the editor backwards; Tab itself stays a character there.
    controls().Memo1->setFocus();
    QTest::keyClick(controls().Memo1, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    const auto editorAt = std::find(expected.begin(), expected.end(), controls().Memo1);
    ASSERT_NE(editorAt, expected.begin());
    EXPECT_EQ(QApplication::focusWidget(), *(editorAt - 1));
}

// After a run the program view stands in the editor's place: Tab reaches it, and Ctrl+E brings the
// editor back with the caret on the line the run failed on.
TEST_F(KeyboardWindows, TheProgramViewIsReachedAndLeftByKeys) {
    setProgram("начало\n  вверх 1\n  Вверх 2\nконец");
    focusMainWindow(controls().BitBtn1);
    pressKey(QKeySequence(Qt::Key_F9));
    ASSERT_TRUE(controls().Memo1->isHidden());
    const std::vector<QWidget*> walk = tabWalk(controls().BitBtn1);
    EXPECT_NE(std::find(walk.begin(), walk.end(), controls().ListBox1), walk.end());
    expectEveryControlReached(form1(), walk);
    controls().ListBox1->setFocus();
    pressKey(QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_TRUE(controls().Memo1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), controls().Memo1);
    EXPECT_EQ(controls().Memo1->textCursor().blockNumber(), 2) << "the faulty line";
}

// In each secondary window Tab reaches every control that can take the focus.
TEST_F(KeyboardWindows, TabReachesEveryControlOfEachSecondaryWindow) {
    const std::pair<const char*, std::function<QWidget*()>> cases[] = {
        {"task chooser",
         [] {
             controls().BitBtn1->click();
             return &windows().taskChooser();
         }},
        {"settings",
         [] {
             controls().BitBtn2->click();
             return &windows().settings();
         }},
        {"help",
         [] {
             controls().BitBtn3->click();
             return &windows().help();
         }},
        {"clear question",
         [] {
             controls().N57->trigger();
             return &windows().clearQuestion();
         }},
        {"password",
         [] {
             control<QAction>(&form1(), "N61")->trigger();
             return &windows().password();
         }},
    };
    for (const auto& [name, open] : cases) {
        SCOPED_TRACE(name);
        restart();
        QWidget* window = open();
        activate(*window);
        QWidget* start = focusIn(*window);
        ASSERT_NE(start, window) << "the window opens with the focus on a control";
        expectEveryControlReached(*window, tabWalk(start));
        window->close();
    }
}

// The focus frame as a pupil sees it, after a few presses of Tab in the main window and in the help
// (saved into $KUZBRIK_SCREENSHOTS; skipped without it).
TEST_F(KeyboardWindows, FocusScreenshot) {
    const QString folder = QString::fromLocal8Bit(qgetenv("KUZBRIK_SCREENSHOTS"));
    if (folder.isEmpty()) {
        GTEST_SKIP() << "set KUZBRIK_SCREENSHOTS to a folder to save screenshots";
    }
    const auto save = [&](QWidget* window, const QString& name) {
        QTest::qWait(100);
        QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        if (shot.isNull() || QGuiApplication::platformName() == QStringLiteral("offscreen")) {
            shot = window->grab();
        }
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/keyboard-") + name + QStringLiteral(".png")));
    };
    loadTask("Поезд");
    form1().showMaximized();
    focusMainWindow(controls().BitBtn1);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    save(&form1(), QStringLiteral("main"));
    controls().BitBtn3->click();
    activate(windows().help());
    QTest::keyClick(focusIn(windows().help()), Qt::Key_Tab);
    save(&windows().help(), QStringLiteral("help"));
    QTest::keyClick(focusIn(windows().help()), Qt::Key_Escape);
}

} // namespace
} // namespace kuzbrik::testing
