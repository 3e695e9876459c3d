// The words beside the messages, the note on the program view, the editor's editing commands and the
// language reference.
#include "main_window_probe.h"
#include "ui_fixture.h"

#include "exec/explanations.h"
#include "lang/language_words.h"
#include "ui/common/controls.h"
#include "ui/editor/program_editor.h"
#include "ui/help/Unit5.h"
#include "ui/help/language_reference.h"
#include "ui/help/reference_window.h"
#include "ui/main_window/windows.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <set>
#include <sstream>

namespace kuzbrik::testing {
namespace {

class Explained : public UiTest {
protected:
    // Clicking SpeedButton1 starts a run, and the tests read the status, explanation and layout
    // straight after the click, so the results they check are already in place when it returns.
    static void run() { QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton); }
    // A press and release at the same point inside the program view's viewport; the tests expect
    // the editor to show again afterwards and the explanation and note to hide.
    static void backToTheEditor() {
        QTest::mousePress(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(controls().ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    }
    static QLabel& explanation() { return *controls().statusExplanation; }
    static QLabel& note() { return *controls().programViewNote; }
};

// The message stays as it is; its meaning stands under it and in the faulty line's tooltip, and the
// editor moves down to make room.
TEST_F(Explained, AFaultyLineIsExplainedUnderTheStatusLine) {
    // Taken before the run so that, after returning to the editor, the test can check the editor
    // is back at its old height on the window.
    const int editorTop = controls().Memo1->y();
    setProgram("начало\n  Вверх 7\nконец");
    run();
    // The explanation gets the faulty line as typed, with its indent and capital, and quotes it
    // trimmed and in lower case: "  Вверх 7" gives «вверх 7».
    const QString expected = QString::fromStdString(explain(MessageId::UnknownCommand, "  Вверх 7"));
    EXPECT_TRUE(expected.contains(QStringLiteral("«вверх 7»"))) << expected.toStdString();
    EXPECT_EQ(controls().Label1->text(), QStringLiteral("Неизвестная команда"));
    EXPECT_FALSE(explanation().isHidden());
    EXPECT_EQ(explanation().text(), expected);
    // Layout order from top: status line, explanation, then the program view, which sits lower
    // than the editor did.
    EXPECT_GE(explanation().y(), controls().Label1->geometry().bottom());
    EXPECT_GT(controls().ListBox1->y(), explanation().geometry().bottom())
        << "the program view starts below it";
    EXPECT_GT(controls().ListBox1->y(), editorTop);
    // The line's mark holds the message, a newline, then the same explanation text.
    EXPECT_EQ(controls().Memo1->markMessage(), QStringLiteral("Неизвестная команда\n") + expected);

    backToTheEditor();
    EXPECT_TRUE(explanation().isHidden());
    EXPECT_EQ(controls().Memo1->y(), editorTop);
}

// Markup a pupil typed is shown as typed, in the line under the status and in the line's tooltip.
TEST_F(Explained, APupilsMarkupIsShownAsText) {
    // The call names a procedure "<h1>шаг</h1>", and the advice quotes that name, so the markup
    // reaches both the label and the tooltip.
    setProgram("начало\nисполнить <h1>шаг</h1>\nконец"); // the advice quotes the name
    run();
    // Plain text format keeps "<h1>" as literal characters instead of a heading.
    EXPECT_EQ(explanation().textFormat(), Qt::PlainText);
    EXPECT_TRUE(explanation().text().contains(QStringLiteral("<h1>"))) << explanation().text().toStdString();
    EXPECT_EQ(controls().Label1->textFormat(), Qt::PlainText);
    // The tooltip is read as rich text, so the pupil's markup must arrive escaped as "&lt;h1&gt;"
    // and never raw.
    const QString tip = plainToolTip(controls().Memo1->markMessage());
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;h1&gt;"))) << tip.toStdString();
    EXPECT_FALSE(tip.contains(QStringLiteral("<h1>")));
}

// The window gives the explanation the whole program: advice that reads the lines around the faulty one.
TEST_F(Explained, TheWholeProgramReachesTheExplanation) {
    // The call "два шага" is wrong, and the advice «исполнить шаг» can only come from the
    // procedure defined on the lines above it, not from the faulty line alone.
    setProgram("процедура шаг\n  вверх 1\nконец процедуры\nначало\n  исполнить два шага\nконец");
    run();
    EXPECT_TRUE(explanation().text().contains(QStringLiteral("«исполнить шаг»")))
        << explanation().text().toStdString();
    backToTheEditor();
    // A stray "кц" before "начало" is answered with advice to erase that line.
    setProgram("кц\nначало\n  вверх 1\nконец");
    run();
    EXPECT_TRUE(explanation().text().contains(QStringLiteral("Сотрите эту строку")))
        << explanation().text().toStdString();
}

TEST_F(Explained, AFailedRunIsExplainedAndAGoodOneLeavesNothing) {
    // The start is in the top row, so after one step right the "вверх 1" runs off the field.
    setProgram("начало\n  вправо 1\n  вверх 1\nконец"); // the start cell is in the top row
    run();
    EXPECT_TRUE(
        controls().Label1->text().startsWith(QStringLiteral("Не могу выполнить команду \"ВВЕРХ 1\"")));
    EXPECT_TRUE(explanation().text().contains(QStringLiteral("пройти вверх на 1 клетку: впереди край поля")))
        << explanation().text().toStdString();
    // The explanation names the one cause that applied here, the field's edge, not the full list
    // of possible blockers.
    EXPECT_FALSE(explanation().text().contains(QStringLiteral("стена, край поля или кубик")))
        << "the one cause, not every possible one";
    // The mark on the line ends with the explanation, after the message.
    EXPECT_TRUE(controls().Memo1->markMessage().endsWith(explanation().text()));

    backToTheEditor();
    // A run that succeeds must hide and empty the explanation left by the failed one.
    setProgram("начало\n  вправо 1\nконец");
    run();
    EXPECT_TRUE(explanation().isHidden()) << "a new run clears the old explanation";
    EXPECT_EQ(explanation().text(), QString());
}

TEST_F(Explained, AfterARunTheProgramViewSaysAClickBringsTheEditorBack) {
    // Before any run the editor shows and the note stays hidden.
    EXPECT_TRUE(note().isHidden());
    setProgram("начало\n  вправо 1\nконец");
    run();
    ASSERT_TRUE(controls().Memo1->isHidden());
    EXPECT_FALSE(note().isHidden());
    EXPECT_EQ(note().text(), QStringLiteral("Щёлкните по программе, чтобы снова её править"));
    // The note sits under the program view and starts at its left edge.
    EXPECT_GT(note().y(), controls().ListBox1->geometry().bottom());
    EXPECT_EQ(note().x(), controls().ListBox1->x());
    backToTheEditor();
    EXPECT_FALSE(controls().Memo1->isHidden());
    EXPECT_TRUE(note().isHidden());
}

// A large scale leaves a narrow screen in the window's own units (1920 x 1080 at 200 % is 960 x 540):
// the note keeps clear of the clock, on more lines when it must, and stays on the screen.
TEST_F(Explained, TheProgramViewNoteKeepsClearOfTheClock) {
    // The real screen size is saved so the window can be placed for it again at the end.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    setProgram("начало\n  вправо 1\nконец");
    run();
    // 960 x 540 is a 1920 x 1080 screen at 200 %, the narrowest case; the other two sizes check
    // ordinary screens.
    for (const QSize size : {QSize(960, 540), QSize(1024, 768), QSize(1280, 800)}) {
        MainWindowProbe::placeForScreen(form1(), size.width(), size.height());
        const QRect noteArea = note().geometry();
        const QRect clock = controls().Label4->geometry();
        EXPECT_FALSE(noteArea.intersects(clock)) << size.width() << "x" << size.height();
        // Stricter than not overlapping: the note must end entirely left of the clock.
        EXPECT_LT(noteArea.right(), clock.left()) << size.width() << "x" << size.height();
        EXPECT_LE(noteArea.bottom(), size.height()) << size.width() << "x" << size.height();
        // At least one text line high, and tall enough for the wrapped text at its width, so no
        // words are cut off.
        EXPECT_GE(noteArea.height(), note().fontMetrics().height()) << size.width() << "x" << size.height();
        EXPECT_GE(noteArea.height(), note().heightForWidth(noteArea.width())) << "the whole text shows";
    }
    MainWindowProbe::placeForScreen(form1(), screen.width(), screen.height());
    backToTheEditor();
}

TEST_F(Explained, TheEditorsMenuKeepsItsItemsAndAddsTheUsualEditingCommands) {
    QStringList names;
    // Separators are recorded as "-" so the order of groups can be compared as one string.
    for (QAction* action : controls().PopupMenu1->actions()) {
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    // The three items N3, N1 and N2 stay first, followed by undo and redo, the clipboard group and
    // select all, each group behind a separator.
    EXPECT_EQ(names.join(QLatin1Char(' ')),
              QStringLiteral("N3 N1 N2 - popupUndo popupRedo - popupCut popupCopy "
                             "popupPaste - popupSelectAll"));
    const struct {
        const char* name;
        QString caption;
        QKeySequence::StandardKey key;
    } items[] = {
        {"popupUndo", QStringLiteral("Отменить"), QKeySequence::Undo},
        {"popupRedo", QStringLiteral("Повторить"), QKeySequence::Redo},
        {"popupCut", QStringLiteral("Вырезать"), QKeySequence::Cut},
        {"popupCopy", QStringLiteral("Копировать"), QKeySequence::Copy},
        {"popupPaste", QStringLiteral("Вставить"), QKeySequence::Paste},
        {"popupSelectAll", QStringLiteral("Выделить всё"), QKeySequence::SelectAll},
    };
    for (const auto& item : items) {
        // Looked up by object name inside the popup menu; the test stops at the first missing
        // action.
        auto* action = control<QAction>(controls().PopupMenu1, item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), item.caption);
        // Each shortcut must equal the platform's standard key for that command.
        EXPECT_EQ(action->shortcut(), QKeySequence(item.key)) << item.name;
    }
}

// Each command acts on the editor, and the menu offers only what can be done at that moment.
TEST_F(Explained, TheEditingCommandsActOnTheEditor) {
    TForm1& w = form1();
    const auto action = [&](const char* name) { return control<QAction>(controls().PopupMenu1, name); };
    // Emitting aboutToShow makes the menu refresh which actions are enabled, as it would just
    // before opening, so the result is what the pupil would be offered.
    const auto offered = [&](const char* name) {
        emit controls().PopupMenu1->aboutToShow();
        return action(name)->isEnabled();
    };
    MainWindowProbe::setEditorLines(w, {"начало", "конец"});
    EXPECT_FALSE(offered("popupCopy")) << "nothing is selected";
    EXPECT_FALSE(offered("popupCut"));
    action("popupSelectAll")->trigger();
    // A selection joins lines with U+2029, the paragraph separator, while the clipboard below gets
    // an ordinary "\n".
    EXPECT_EQ(controls().Memo1->textCursor().selectedText(), QStringLiteral("начало\u2029конец"));
    EXPECT_TRUE(offered("popupCopy"));
    action("popupCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("начало\nконец"));
    // Cut empties the editor but leaves the copied text on the clipboard, so paste is offered
    // afterwards.
    action("popupCut")->trigger();
    EXPECT_EQ(controls().Memo1->toPlainText(), QString());
    EXPECT_TRUE(offered("popupPaste"));
    // Two pastes with no newline between them: "начало\nконец" + "начало\nконец" gives
    // "начало\nконецначало\nконец".
    action("popupPaste")->trigger();
    action("popupPaste")->trigger();
    EXPECT_EQ(controls().Memo1->toPlainText(), QStringLiteral("начало\nконецначало\nконец"));
    EXPECT_TRUE(offered("popupUndo"));
    // One undo takes back only the second paste, so each paste is its own undo step.
    action("popupUndo")->trigger();
    EXPECT_EQ(controls().Memo1->toPlainText(), QStringLiteral("начало\nконец"));
    EXPECT_TRUE(offered("popupRedo"));
    action("popupRedo")->trigger();
    EXPECT_EQ(controls().Memo1->toPlainText(), QStringLiteral("начало\nконецначало\nконец"));
}

// Every example works as its section says: it translates, and it runs on its field without a message.
TEST(LanguageReference, EveryExampleTranslatesAndRunsWithoutAMessage) {
    // Every section of the reference is run; the trace names the section whose example failed.
    for (const ReferenceSection& section : referenceSections()) {
        SCOPED_TRACE(std::string(section.title));
        const ExampleRun run = runReferenceExample(section);
        EXPECT_TRUE(run.translation.ok)
            << run.translation.offendingLine + 1 << ": " << run.translation.diagnostic;
        // An empty status means the example ran to its end without any message.
        EXPECT_EQ(run.status, "");
    }
}

// A pupil finds every word of the language in some example ("когда кубик синий:" counts for "синий").
TEST(LanguageReference, EveryWordOfTheLanguageHasAnExample) {
    // A set of every whitespace-separated word found in any example.
    std::set<std::string> used;
    for (const ReferenceSection& section : referenceSections()) {
        std::istringstream words{std::string(section.example)};
        for (std::string word; words >> word;) {
            // One trailing colon is dropped, so "синий:" counts as "синий".
            if (word.ends_with(':')) {
                word.pop_back();
            }
            used.insert(word);
        }
    }
    for (const LanguageWord& word : languageWords()) {
        // Since the set holds each word once, a count of 1 means the word occurs in some example.
        EXPECT_EQ(used.count(std::string(word.text)), 1u) << word.text;
    }
}

TEST_F(Explained, TheReferenceOpensFromTheHelpWithPicturesOfEveryMovingExample) {
    TForm5& help = windows().help();
    help.open();
    // The help text must still have 47 lines after the reference button is added.
    EXPECT_EQ(control<QPlainTextEdit>(help, "Memo1")->toPlainText().split(QLatin1Char('\n')).size(), 47)
        << "the help stays as it is";
    QTest::mouseClick(control<QPushButton>(help, "referenceButton"), Qt::LeftButton);
    auto* reference = help.findChild<QTextBrowser*>(QStringLiteral("languageReference"));
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->isVisible());
    EXPECT_TRUE(reference->isReadOnly());
    const QString text = reference->toPlainText();
    const auto sections = referenceSections();
    int pictured = 0;
    for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
        const ReferenceSection& section = sections[i];
        SCOPED_TRACE(std::string(section.title));
        EXPECT_TRUE(text.contains(QString::fromUtf8(section.title.data(), section.title.size())));
        EXPECT_TRUE(text.contains(QString::fromUtf8(section.example.data(), section.example.size())));
        // The picture resources are fetched by the names the reference gives section i, before and
        // after its example runs.
        const QVariant before = reference->loadResource(QTextDocument::ImageResource, referenceBeforeName(i));
        const QVariant after = reference->loadResource(QTextDocument::ImageResource, referenceAfterName(i));
        // An example that does not move the executor must have no before picture, and is not
        // counted.
        if (!exampleMoves(runReferenceExample(section))) {
            EXPECT_FALSE(before.isValid());
            continue;
        }
        ++pictured;
        const QImage first = before.value<QImage>();
        const QImage last = after.value<QImage>();
        // Both pictures are 140 x 140, and the last one must differ from the first.
        EXPECT_EQ(first.size(), QSize(140, 140));
        EXPECT_EQ(last.size(), QSize(140, 140));
        EXPECT_NE(first, last) << "the executor moved";
        EXPECT_TRUE(text.contains(QStringLiteral("до")));
    }
    // The count must equal the number of sections, so every example in the reference has to move
    // the executor.
    EXPECT_EQ(pictured, static_cast<int>(sections.size())) << "every example here moves the executor";
    reference->close();
    help.BitBtn1Click();
}

TEST_F(Explained, Screenshot) {
    const QString folder = QString::fromLocal8Bit(qgetenv("KUZBRIK_SCREENSHOTS"));
    // Without the KUZBRIK_SCREENSHOTS variable the test is skipped, so ordinary runs never write
    // files.
    if (folder.isEmpty()) {
        GTEST_SKIP() << "set KUZBRIK_SCREENSHOTS to a folder to save screenshots";
    }
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Files are named by screen size, for example folder "/shots" on 1920 x 1080 gives
    // "/shots/1920x1080-explained-error.png".
    const QString prefix = QStringLiteral("%1/%2x%3-").arg(folder).arg(screen.width()).arg(screen.height());
    const auto save = [&](QWidget* window, const QString& name) {
        // Waits 100 ms so the window can repaint before the capture.
        QTest::qWait(100);
        QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        // The whole screen is grabbed first; when that fails or the offscreen platform is in use,
        // the widget paints itself instead.
        if (shot.isNull() || QGuiApplication::platformName() == QStringLiteral("offscreen")) {
            shot = window->grab();
        }
        EXPECT_TRUE(shot.save(prefix + name + QStringLiteral(".png")));
    };
    form1().showMaximized();
    // "Вверх 7" is an unknown command, so this shot shows the message together with its
    // explanation.
    setProgram("программа Первая\nначало\n  вправо 2\n  Вверх 7\nконец");
    run();
    save(&form1(), QStringLiteral("explained-error"));
    backToTheEditor();
    // A run that succeeds leaves the program view with its note for the second shot.
    setProgram("начало\n  вправо 2\n  вниз 3\nконец");
    run();
    save(&form1(), QStringLiteral("program-view-note"));
    backToTheEditor();

    TForm5& help = windows().help();
    help.open();
    save(&help, QStringLiteral("help-with-reference-button"));
    QTest::mouseClick(control<QPushButton>(help, "referenceButton"), Qt::LeftButton);
    auto* reference = help.findChild<QTextBrowser*>(QStringLiteral("languageReference"));
    ASSERT_NE(reference, nullptr);
    save(reference, QStringLiteral("reference"));
    // Scrolls halfway down so the second reference shot shows its middle sections.
    reference->verticalScrollBar()->setValue(reference->verticalScrollBar()->maximum() / 2);
    save(reference, QStringLiteral("reference-middle"));
    reference->close();
    help.BitBtn1Click();
}

} // namespace
} // namespace kuzbrik::testing
