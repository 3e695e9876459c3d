// The main window by keyboard alone: each key does what its button or menu item does, the keys are
// shown in the menu and in the help, and the keys the environment had before keep their effect.
#include "keyboard_fixture.h"

#include "files/program_file.h"
#include "temp_folder.h"
#include "ui/common/dialogs.h"
#include "ui/help/key_list.h"
#include "ui/lesson/Unit2.h"
#include "ui/lesson/Unit6.h"
#include "ui/main_window/windows.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace kuzbrik::testing {
namespace {

constexpr const char* kTwoDown = "начало\n  вниз 1\n  вниз 1\nконец";
constexpr const char* kTrackSolved =
    "программа Дорожка\nначало\n  вверх 7\n  вправо 4\n  вниз 3\n  вправо 3\n  вверх 3\nконец";
constexpr const char* kEndless =
    "начало\n  пока вправо можно повторять\n    вправо 1\n    влево 1\n  кц\nконец";

class Keyboard : public KeyboardTest {};

TEST_F(Keyboard, EachKeyDoesWhatItsButtonOrMenuItemDoes) {
    const TempFolder folder;
    const std::string saved = folder.at("saved.prg");
    const std::string opened = folder.write("opened.prg", "начало\r\n  вверх 2\r\nконец\r\n");
    struct Case {
        const char* name;
        QKeySequence key;
        std::function<void()> before;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"F9 runs the program", QKeySequence(Qt::Key_F9), [] { setProgram(kTwoDown); },
         [] {
             EXPECT_FALSE(session().runState.runActive);
             EXPECT_EQ(session().board.posY, 3);
             EXPECT_TRUE(controls().Memo1->isHidden()) << "the program view shows the run";
         }},
        {"Shift+F5 stops a run", QKeySequence(Qt::SHIFT | Qt::Key_F5),
         [] {
             setProgram(kEndless);
             // The stop key is pressed from inside the run, which F9 starts.
             whenRunning([] { pressKey(QKeySequence(Qt::SHIFT | Qt::Key_F5)); });
             pressKey(QKeySequence(Qt::Key_F9));
         },
         [] {
             EXPECT_FALSE(session().runState.runActive);
             EXPECT_TRUE(controls().SpeedButton2->isChecked());
             EXPECT_TRUE(controls().SpeedButton1->isEnabled());
         }},
        {"Ctrl+T opens the chooser", QKeySequence(Qt::CTRL | Qt::Key_T), [] {},
         [] {
             EXPECT_TRUE(windows().taskChooser().isVisible());
             EXPECT_FALSE(form1().isEnabled());
             pressKey(QKeySequence(Qt::Key_Escape));
             EXPECT_FALSE(windows().taskChooser().isVisible());
         }},
        {"Ctrl+S saves", QKeySequence(Qt::CTRL | Qt::Key_S),
         [&] {
             setProgram(kTwoDown);
             dialogs::testHooks().fileNames.push_back(QString::fromStdString(saved));
         },
         [&] {
             const LinesResult read = readProgramFile(saved);
             ASSERT_TRUE(read.ok()) << read.error();
             EXPECT_EQ(read.value(), (std::vector<std::string>{"начало", "  вниз 1", "  вниз 1", "конец"}));
         }},
        {"Ctrl+O opens", QKeySequence(Qt::CTRL | Qt::Key_O),
         [&] { dialogs::testHooks().fileNames.push_back(QString::fromStdString(opened)); },
         [] { EXPECT_EQ(controls().Memo1->toPlainText(), QStringLiteral("начало\n  вверх 2\nконец")); }},
        {"Ctrl+R checks on every variant", QKeySequence(Qt::CTRL | Qt::Key_R),
         [] {
             loadTask("Дорожка");
             setProgram(kTrackSolved);
         },
         [] {
             ASSERT_EQ(dialogs::testHooks().messages.size(), 1);
             EXPECT_TRUE(
                 dialogs::testHooks().messages.front().startsWith(QStringLiteral("Решено на всех вариантах")))
                 << dialogs::testHooks().messages.front().toStdString();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        focusMainWindow(controls().BitBtn2);
        c.before();
        pressKey(c.key);
        c.check();
    }
}

// F8 starts a debug run and releases one line per press, also while the program view has the focus:
// typed keys there still do nothing, as they always did.
TEST_F(Keyboard, F8StepsADebugRunFromTheProgramView) {
    setProgram(kTwoDown);
    focusMainWindow(controls().BitBtn2);
    std::vector<int> waitingLines;
    atEachDebugWait([&] {
        waitingLines.push_back(session().runState.currentLine);
        controls().ListBox1->setFocus();
        QTest::keyClicks(controls().ListBox1, QStringLiteral("x "));
        EXPECT_EQ(session().runState.debugStep, kDebugWaiting) << "typing does not step";
        pressKey(QKeySequence(Qt::Key_F8));
    });
    pressKey(QKeySequence(Qt::Key_F8));
    EXPECT_EQ(waitingLines, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(dialogs::testHooks().messages, QStringList{QStringLiteral("Отладка завершена.")});
    EXPECT_EQ(session().board.posY, 3);
    EXPECT_EQ(controls().BitBtn5->text(), QStringLiteral("Отладка"));
}

// A key never does what its disabled button could not: F9 during a debug run does not start a second
// run, and the menu shows the item disabled.
TEST_F(Keyboard, AKeyIsDeadWhileItsButtonIsDisabled) {
    setProgram(kTwoDown);
    focusMainWindow(controls().BitBtn2);
    QAction* run = control<QAction>(&form1(), "runItem");
    bool runEnabledDuringDebug = true;
    atEachDebugWait([&] {
        runEnabledDuringDebug = run->isEnabled();
        pressKey(QKeySequence(Qt::Key_F9));
        EXPECT_EQ(session().runState.debugStep, kDebugWaiting) << "still the debug run, waiting";
        pressKey(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    });
    pressKey(QKeySequence(Qt::Key_F8));
    EXPECT_FALSE(runEnabledDuringDebug);
    EXPECT_EQ(session().board.posY, 1) << "nothing ran";
    EXPECT_TRUE(run->isEnabled());
}

// The keys stand beside their items in "Алгоритм" and in the help's list of keys.
TEST_F(Keyboard, TheKeysAreShownInTheMenuAndInTheHelp) {
    const QMenu* algorithm = control<QMenu>(&form1(), "N56");
    const std::pair<const char*, QKeySequence> items[] = {
        {"runItem", QKeySequence(Qt::Key_F9)},
        {"debugItem", QKeySequence(Qt::Key_F8)},
        {"stopItem", QKeySequence(Qt::SHIFT | Qt::Key_F5)},
        {"chooseTaskItem", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"N58", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"N59", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"checkAllVariants", QKeySequence(Qt::CTRL | Qt::Key_R)},
    };
    QStringList listed;
    for (const KeyHelp& key : keyList()) {
        listed << key.keys;
    }
    for (const auto& [name, key] : items) {
        const QAction* item = control<QAction>(algorithm, name);
        EXPECT_TRUE(algorithm->actions().contains(item)) << name;
        EXPECT_EQ(item->shortcut(), key) << name;
        EXPECT_TRUE(listed.contains(key.toString())) << name << " is missing from the help";
    }
    for (const char* key : {"Ctrl+Enter", "Esc", "F10", "Alt+F4"}) {
        EXPECT_TRUE(listed.contains(QString::fromLatin1(key))) << key;
    }
}

// F10 opens the first menu; its items are then chosen with the arrows and Enter.
TEST_F(Keyboard, F10OpensTheMenus) {
    focusMainWindow(controls().BitBtn2);
    pressKey(QKeySequence(Qt::Key_F10));
    QMenu* algorithm = control<QMenu>(&form1(), "N56");
    EXPECT_TRUE(algorithm->isVisible());
    QTest::keyClick(algorithm, Qt::Key_Escape);
    EXPECT_FALSE(algorithm->isVisible());
}

// What the environment's keys did before stays: the arrows steer in manual control, Esc outside the
// editor opens the chooser, Tab in the editor types a tab.
TEST_F(Keyboard, TheEarlierKeysKeepTheirEffect) {
    loadTask("Дорожка");
    focusMainWindow(controls().BitBtn4);
    QTest::keyClick(controls().BitBtn4, Qt::Key_Space); // «Управление»
    TForm6& manual = windows().manualControl();
    ASSERT_TRUE(manual.isVisible());
    const int y = session().board.posY;
    QTest::keyClick(&manual, Qt::Key_Up);
    EXPECT_EQ(session().board.posY, y - 1);
    QTest::keyClick(&manual, Qt::Key_F9);
    QTest::keyClick(&manual, Qt::Key_Escape);
    EXPECT_TRUE(manual.isVisible()) << "every key but the arrows does nothing there";
    manual.close();

    focusMainWindow(controls().SpeedButton1);
    QTest::keyClick(controls().SpeedButton1, Qt::Key_Escape);
    EXPECT_TRUE(windows().taskChooser().isVisible());
    pressKey(QKeySequence(Qt::Key_Escape));

    focusMainWindow(controls().Memo1);
    controls().Memo1->clear();
    QTest::keyClick(controls().Memo1, Qt::Key_Escape);
    EXPECT_FALSE(windows().taskChooser().isVisible()) << "the editor keeps Esc";
    QTest::keyClick(controls().Memo1, Qt::Key_Tab);
    EXPECT_EQ(controls().Memo1->toPlainText(), QStringLiteral("\t"));
    EXPECT_EQ(QApplication::focusWidget(), controls().Memo1);
}

} // namespace
} // namespace kuzbrik::testing
