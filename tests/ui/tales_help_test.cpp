// The tale window, the language help and the about window.
#include "main_window_probe.h"
#include "succeeded.h"
#include "ui_fixture.h"

#include "files/tale_file.h"
#include "text/textfile.h"
#include "ui/common/dialogs.h"
#include "ui/help/Unit12.h"
#include "ui/help/Unit5.h"
#include "ui/help/teacher_guide.h"
#include "ui/lesson/Unit10.h"
#include "ui/main_window/windows.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

// The exact message expected whenever a tale is asked for and the task has none.
const QString kNoTale = QStringLiteral("Нет сказки для этой задачи.");

// The tests write a tale for «Обход», whose bundled task has none; teardown closes the tale window
// and deletes that file so every test begins with «Обход» taleless.
class Tales : public UiTest {
protected:
    void TearDown() override {
        windows().tale().BitBtn1Click();
        // Deleting the written file restores the bundled state. The test about a task without a
        // tale depends on that.
        std::filesystem::remove(*talePath(dataDir(), "Обход")); // the bundled "Обход" has no tale
        UiTest::TearDown();
    }

    static TForm10& form10() { return windows().tale(); }
    // Path of a task's tale file in the data folder; the tests pass it to writeFileAtomic and
    // std::filesystem::remove.
    static std::string taleOf(const std::string& task) { return *talePath(dataDir(), task); }
    // Loads the task as the task chooser does, which settles whether it has a tale.
    static void loadWithTale(const std::string& task) {
        // A fatal ASSERT here only leaves this helper; the calling test goes on after reporting
        // it.
        ASSERT_TRUE(form1().loadTaskNamed(task).ok()) << task;
    }
    // BitBtn7 of the main window asks for the tale of the loaded task.
    static void pressTale() { QTest::mouseClick(controls().BitBtn7, Qt::LeftButton); }
};

// The text keeps its tags, ampersand and tab as written. CRLF becomes \n and the last line end is
// dropped: "….\r\n\r\n\t…\r\n" shows as three lines. The window is read-only, wraps at the widget
// width, and disables the main window while shown.
TEST_F(Tales, TheTaleIsShownAsWrittenUnderTheTasksName) {
    const std::string text = "Жил-был <b>Кузя</b>.\r\n\r\n\tОн любил & толкать кубики.\r\n";
    ASSERT_TRUE(testing::succeeded(writeFileAtomic(taleOf("Обход"), text)));
    loadWithTale("Обход");
    pressTale();
    EXPECT_TRUE(form10().isVisible());
    EXPECT_EQ(form10().windowTitle(), QStringLiteral("Сказка - Обход"));
    EXPECT_EQ(control<QPlainTextEdit>(form10(), "Memo1")->toPlainText(),
              QStringLiteral("Жил-был <b>Кузя</b>.\n\n\tОн любил & толкать кубики."));
    EXPECT_TRUE(control<QPlainTextEdit>(form10(), "Memo1")->isReadOnly());
    EXPECT_EQ(control<QPlainTextEdit>(form10(), "Memo1")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_FALSE(form1().isEnabled());

    // After closing and asking again, three blocks means the same three lines replaced the earlier
    // text rather than being added after it.
    form10().BitBtn1Click();
    pressTale();
    EXPECT_EQ(control<QPlainTextEdit>(form10(), "Memo1")->document()->blockCount(), 3)
        << "shown twice, the text appears once";

    // Closing by the window's frame must end the same way as its OK button and enable the main
    // window.
    form10().close(); // the close box acts as "OK"
    EXPECT_FALSE(form10().isVisible());
    EXPECT_TRUE(form1().isEnabled());
}

// An empty file still counts as a tale: the window opens with its caption and no text, unlike a
// task without a file.
TEST_F(Tales, AnEmptyTaleGivesAnEmptyWindowWithTheCaption) {
    ASSERT_TRUE(testing::succeeded(writeFileAtomic(taleOf("Обход"), "")));
    loadWithTale("Обход");
    pressTale();
    EXPECT_TRUE(form10().isVisible());
    EXPECT_EQ(form10().windowTitle(), QStringLiteral("Сказка - Обход"));
    EXPECT_EQ(control<QPlainTextEdit>(form10(), "Memo1")->toPlainText(), QString());
}

// «Дорожка» comes with a tale, so its first press adds no message. The one message after loading
// «Обход» therefore comes from the second press alone.
TEST_F(Tales, ATaskWithoutATaleAfterOneWithItSaysThereIsNone) {
    loadWithTale("Дорожка");
    pressTale();
    form10().BitBtn1Click();
    ASSERT_EQ(dialogs::testHooks().messages, QStringList{});
    loadWithTale("Обход");
    pressTale();
    // The window must not open for a task without a tale, and the main window stays enabled.
    EXPECT_EQ(dialogs::testHooks().messages, QStringList{kNoTale});
    EXPECT_FALSE(form10().isVisible());
    EXPECT_TRUE(form1().isEnabled());
}

// Whether there is a tale was settled at the load; a file gone since is named, and the main window
// stays usable.
TEST_F(Tales, ATaleThatVanishedAfterTheLoadIsReportedByName) {
    // The file exists at load time and is removed before the press, so the load records a tale
    // that is no longer there.
    ASSERT_TRUE(testing::succeeded(writeFileAtomic(taleOf("Обход"), "Сказка")));
    loadWithTale("Обход");
    std::filesystem::remove(taleOf("Обход"));
    pressTale();
    // The single message must name the missing file, «Обход.txt», and no window is left open over
    // the main one.
    ASSERT_EQ(dialogs::testHooks().messages.size(), 1);
    EXPECT_TRUE(dialogs::testHooks().messages.front().contains(QStringLiteral("Обход.txt")));
    EXPECT_FALSE(form10().isVisible());
    EXPECT_TRUE(form1().isEnabled());
}

// Before any task is loaded there is no tale, whatever files lie in the folder.
TEST_F(Tales, WithoutALoadedTaskThereIsNoTale) {
    // MainWindowProbe::forgetTale clears the main window's record of a tale. The press must then
    // give the no-tale message, though the folder still holds tale files.
    MainWindowProbe::forgetTale(form1()); // as at start-up
    pressTale();
    EXPECT_EQ(dialogs::testHooks().messages, QStringList{kNoTale});
}

class Help : public UiTest {
protected:
    // The help window, shared through windows() like the other small windows.
    static TForm5& form5() { return windows().help(); }
};

// The reference text: blanks in front of each line, then the line's text.
TEST_F(Help, TheReferenceHasItsFortySevenLinesExactly) {
    // Each entry pairs a count of leading blanks with the text that follows it. The rule line
    // separates the groups of the reference.
    const QString rule = QStringLiteral("__________________");
    const std::vector<std::pair<int, QString>> expected = {
        {0, rule},
        {0, "начало"},
        {7, "<тело програмы>"},
        {0, "конец"},
        {0, rule},
        {0, "процедура <название процедуры>"},
        {7, "<тело процедуры>"},
        {0, "конец процедуры"},
        {0, rule},
        {0, "исполнить <название процедуры>"},
        {0, rule},
        {0, "вверх <выражение>"},
        {0, rule},
        {0, "вниз <выражение>"},
        {0, rule},
        {0, "влево <выражение>"},
        {0, rule},
        {0, "вправо <выражение>"},
        {0, rule},
        {0, "если <условие>  [(и/или ) <условие> ] то"},
        {7, "<группа операторов>"},
        {0, "[иначе"},
        {7, "<группа операторов>]"},
        {0, "все"},
        {0, rule},
        {0, "выбор (цвета/направления)"},
        {3, "когда <условие 1>:"},
        {7, "группа операторов"},
        {0, "..."},
        {3, "когда <условие N>:"},
        {7, "группа операторов"},
        {0, "[иначе"},
        {7, "группа операторов]"},
        {0, "все"},
        {0, rule},
        {0, "пока <условие>  [(и/или ) <условие> ] повторять"},
        {7, "<группа операторов>"},
        {0, "кц"},
        {0, rule},
        {0, "повторить <выражение> раз"},
        {7, "<группа операторов>"},
        {0, "кц"},
        {0, rule},
        {0, "для <параметр цикла> от <выражение> до <выражение> шаг <выражение> делать"},
        {7, "<группа операторов>"},
        {0, "кц"},
        {0, rule},
    };
    // Splitting the memo on '\n' gives one entry per shown line, to be compared one by one.
    const QStringList shown =
        control<QPlainTextEdit>(form5(), "Memo1")->toPlainText().split(QLatin1Char('\n'));
    // The count is asserted first so the loop's shown[i] cannot index past the list.
    ASSERT_EQ(shown.size(), 47);
    for (int i = 0; i < 47; ++i) {
        const auto& [blanks, text] = expected[static_cast<size_t>(i)];
        // For example {3, "когда <условие 1>:"} must appear as three blanks followed by that text;
        // a mismatch names the line counted from 1.
        EXPECT_EQ(shown[i], QString(blanks, QLatin1Char(' ')) + text) << "line " << i + 1;
    }
    // The memo is read-only, never wraps, and keeps both scroll bars always on.
    EXPECT_TRUE(control<QPlainTextEdit>(form5(), "Memo1")->isReadOnly());
    EXPECT_EQ(control<QPlainTextEdit>(form5(), "Memo1")->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(control<QPlainTextEdit>(form5(), "Memo1")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(control<QPlainTextEdit>(form5(), "Memo1")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// Speed 1 and the posY condition put the help click in the middle of a run. The help must stop it
// and disable the main window.
TEST_F(Help, OpeningTheHelpStopsARunAndDisablesTheMainWindowUntilClosed) {
    loadTask("Дорожка");
    setProgram("начало\n  вверх 7\n  вправо 7\nконец");
    TForm1& w = form1();
    session().runState.moveSpeed = 1;
    whenRunning([&] { QTest::mouseClick(controls().BitBtn3, Qt::LeftButton); },
                [] { return session().board.posY > 1; });
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(session().runState.runActive);
    EXPECT_GT(session().board.posY, 1) << "the run stopped before its end";
    EXPECT_TRUE(form5().isVisible());
    EXPECT_FALSE(w.isEnabled());

    // A key typed into the read-only memo leaves its 47 lines as they were.
    QTest::keyClick(control<QPlainTextEdit>(form5(), "Memo1"), Qt::Key_A);
    EXPECT_EQ(control<QPlainTextEdit>(form5(), "Memo1")->toPlainText().split(QLatin1Char('\n')).size(), 47)
        << "the text cannot be edited";

    // BitBtn1 closes the help and enables the main window; opening again and closing by the frame
    // must do the same.
    QTest::mouseClick(control<QPushButton>(form5(), "BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(form5().isVisible());
    EXPECT_TRUE(w.isEnabled());
    form5().open();
    form5().close(); // the close box acts as "Да"
    EXPECT_FALSE(form5().isVisible());
    EXPECT_TRUE(w.isEnabled());
}

// "Руководство учителя" shows the installed guide read-only beside the help; a guide that cannot be
// read is named in a message.
TEST_F(Help, TheGuideButtonShowsTheTeachersGuide) {
    // The guide path is given explicitly, relative to KUZBRIK_DATA_DIR, so the test reads the
    // guide kept beside the data folder.
    setTeacherGuidePath(QStringLiteral(KUZBRIK_DATA_DIR "/../doc/teacher-guide.md"));
    form5().open();
    QTest::mouseClick(control<QPushButton>(form5(), "guideButton"), Qt::LeftButton);
    auto* guide = form5().findChild<QTextBrowser*>(QStringLiteral("teacherGuide"));
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_TRUE(guide->isReadOnly());
    EXPECT_TRUE(guide->toPlainText().startsWith(QStringLiteral("Кузябрик: руководство учителя")));
    EXPECT_TRUE(guide->toPlainText().contains(QStringLiteral("kuzbrik-cli grade")));
    // The browser is deleted so the findChild after the second click can only find a new one, and
    // none is expected.
    delete guide;

    // With a path that cannot be read, no browser appears. The single message starts with the
    // fixed text and the path, followed by ": " and the reason.
    setTeacherGuidePath(QStringLiteral("/nowhere/teacher-guide.md"));
    QTest::mouseClick(control<QPushButton>(form5(), "guideButton"), Qt::LeftButton);
    EXPECT_EQ(form5().findChild<QTextBrowser*>(QStringLiteral("teacherGuide")), nullptr);
    ASSERT_EQ(dialogs::testHooks().messages.size(), 1);
    EXPECT_TRUE(dialogs::testHooks().messages.front().startsWith(
        QStringLiteral("Не удалось открыть руководство учителя /nowhere/teacher-guide.md: ")));
    // Closes the help so later tests find it hidden.
    form5().BitBtn1Click();
}

// The help window stays on top of the others; what it opens must too, or it opens behind the help.
TEST_F(Help, TheReferenceAndTheGuideOpenInFrontOfTheHelp) {
    setTeacherGuidePath(QStringLiteral(KUZBRIK_DATA_DIR "/../doc/teacher-guide.md"));
    form5().open();
    ASSERT_TRUE(form5().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Both buttons are clicked before any check, so each opened window must stay in front while
    // the other opens too.
    for (QPushButton* button :
         {control<QPushButton>(form5(), "referenceButton"), control<QPushButton>(form5(), "guideButton")}) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    for (const char* name : {"languageReference", "teacherGuide"}) {
        SCOPED_TRACE(name);
        auto* opened = form5().findChild<QTextBrowser*>(QString::fromLatin1(name));
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        // Each opened browser is its own top-level window carrying WindowStaysOnTopHint, like the
        // help it was opened from.
        EXPECT_TRUE(opened->isWindow());
        EXPECT_TRUE(opened->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Deleted so a later test does not find this browser among the help's children.
        delete opened;
    }
    form5().BitBtn1Click();
}

// Unlike the help, the about window leaves the main window enabled and is not kept on top. It
// holds two tabs, a picture and a text, and a second click on SpeedButton3 shows it again after it
// was closed.
TEST_F(Help, TheAboutWindowOpensBesideAUsableMainWindow) {
    TForm12& about = windows().about();
    QTest::mouseClick(controls().SpeedButton3, Qt::LeftButton);
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(form1().isEnabled());
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_EQ(control<QTabWidget>(about, "PageControl1")->count(), 2);
    EXPECT_EQ(control<QTabWidget>(about, "PageControl1")->tabText(0), QStringLiteral("Об авторах"));
    EXPECT_EQ(control<QTabWidget>(about, "PageControl1")->tabText(1), QStringLiteral("О программе"));
    EXPECT_FALSE(control<QLabel>(about, "Image1")->pixmap().isNull());
    EXPECT_TRUE(
        control<QPlainTextEdit>(about, "Memo2")->toPlainText().contains(QStringLiteral("Алгоритмизация")));
    about.close();
    EXPECT_FALSE(about.isVisible());
    QTest::mouseClick(controls().SpeedButton3, Qt::LeftButton);
    EXPECT_TRUE(about.isVisible());
    about.close();
}

// Skipped unless KUZBRIK_SCREENSHOTS names a folder. The help, both about tabs and the tale of
// «Дорожка» are then saved there as PNG files.
TEST_F(Help, Screenshot) {
    const QByteArray folder = qgetenv("KUZBRIK_SCREENSHOTS");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "set KUZBRIK_SCREENSHOTS to a folder to save screenshots";
    }
    // The environment value is decoded with the local 8-bit encoding before it is used in file
    // paths.
    const QString out = QString::fromLocal8Bit(folder);
    form5().open();
    form5().grab().save(out + QStringLiteral("/help.png"));
    form5().BitBtn1Click();
    TForm12& about = windows().about();
    about.show();
    control<QTabWidget>(about, "PageControl1")->setCurrentIndex(0);
    about.grab().save(out + QStringLiteral("/about-authors.png"));
    control<QTabWidget>(about, "PageControl1")->setCurrentIndex(1);
    about.grab().save(out + QStringLiteral("/about-program.png"));
    about.close();
    ASSERT_TRUE(form1().loadTaskNamed("Дорожка").ok());
    QTest::mouseClick(controls().BitBtn7, Qt::LeftButton);
    windows().tale().grab().save(out + QStringLiteral("/tale.png"));
    windows().tale().BitBtn1Click();
}

} // namespace
} // namespace kuzbrik::testing
