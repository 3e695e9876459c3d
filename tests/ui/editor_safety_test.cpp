// The editor's help for a pupil: highlighting, line numbers, the marked faulty line, and the unsaved
// text that survives a crash or a closed window.
#include "block_colours.h"
#include "main_window_probe.h"
#include "temp_folder.h"
#include "ui_fixture.h"

#include "ui/common/dialogs.h"
#include "ui/editor/program_colours.h"
#include "ui/editor/program_editor.h"
#include "ui/main_window/unsaved_text.h"
#include "ui/main_window/windows.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include <filesystem>

namespace kuzbrik::testing {
namespace {

// SetUp removes the kept unsaved text so nothing from an earlier test is offered or counted.
// TearDown turns highlighting back on, because one test turns it off, and removes the file again.
class EditorSafety : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        QFile::remove(UnsavedText::path());
    }
    void TearDown() override {
        highlight(true);
        QFile::remove(UnsavedText::path());
        UiTest::TearDown();
    }
    static ProgramEditor& editor() { return *controls().Memo1; }
    // Word highlighting on or off, the other view settings kept, as the settings window applies it.
    static void highlight(bool on) {
        // The current settings are read from the window so that only highlighting changes when
        // they are applied again.
        UserSettings settings = MainWindowProbe::viewSettings(form1());
        settings.highlighting = on;
        form1().applyViewSettings(settings);
    }
    static void run() { QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton); }
    // A press on the program view at the start of the line.
    static void backToTheEditor(int line = 0) {
        const QRect row = controls().ListBox1->visualRect(controls().ListBox1->model()->index(line, 0));
        const QPoint at(5, row.center().y());
        QTest::mousePress(controls().ListBox1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(controls().ListBox1->viewport(), Qt::LeftButton, {}, at);
    }
    // The colours the highlighter gave the line, as "start+length:colour" texts.
    static QStringList coloursOfLine(int line) {
        return coloursOf(controls().Memo1->document()->findBlockByNumber(line));
    }
};

TEST_F(EditorSafety, WordsNumbersCommentsAndNamesAreColouredAndTheSettingTurnsItOff) {
    setProgram("процедура Шаг\n  вправо 3 {вперёд}\nконец процедуры");
    const QString keyword = highlightFormat(HighlightKind::Keyword).foreground().color().name();
    const QString number = highlightFormat(HighlightKind::Number).foreground().color().name();
    const QString comment = highlightFormat(HighlightKind::Comment).foreground().color().name();
    const QString name = highlightFormat(HighlightKind::ProcedureName).foreground().color().name();
    EXPECT_EQ(coloursOfLine(0), (QStringList{"0+9:" + keyword, "10+3:" + name}));
    EXPECT_EQ(coloursOfLine(1), (QStringList{"2+6:" + keyword, "9+1:" + number, "11+8:" + comment}));
    QTest::keyClick(controls().Memo1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(controls().Memo1, Qt::Key_Return);
    controls().Memo1->insertPlainText(QStringLiteral("вниз 2"));
    EXPECT_EQ(coloursOfLine(3), (QStringList{"0+4:" + keyword, "5+1:" + number})) << "follows every edit";
    highlight(false);
    EXPECT_TRUE(coloursOfLine(1).isEmpty()) << "plain teal text";
    highlight(true);
    EXPECT_EQ(coloursOfLine(0).size(), 2);
}

TEST_F(EditorSafety, TheGutterNumbersTheLinesAsTheCheckerDoes) {
    setProgram("начало\nконец");
    QWidget* gutter = control<QWidget>(controls().Memo1, "gutter");
    ASSERT_NE(gutter, nullptr);
    // The gutter's width matches gutterWidth(), and the text viewport starts exactly at its right
    // edge.
    const int narrow = editor().gutterWidth();
    EXPECT_EQ(gutter->width(), narrow);
    EXPECT_EQ(editor().viewport()->x(), gutter->x() + narrow) << "the text starts right of the gutter";
    std::string many;
    // 150 lines need three-digit numbers, so the gutter must widen past its two-line width.
    for (int i = 0; i < 150; ++i) {
        many += "вверх 1\n";
    }
    setProgram(many);
    EXPECT_GT(editor().gutterWidth(), narrow) << "room for three digits";
}

// Line numbers count from 1 in the gutter and in `kuzbrik-cli check`; marks count from 0 like lines.
TEST_F(EditorSafety, AFaultyLineStaysMarkedUntilItIsEdited) {
    setProgram("начало\n  вверх 1\n  вверх\n  вниз 1\nконец");
    run();
    EXPECT_EQ(controls().Label1->text(), QStringLiteral("Неверный формат команды"));
    EXPECT_EQ(editor().markedLine(), 2);
    EXPECT_EQ(editor().markMessage(), QStringLiteral("Неверный формат команды\nПосле «вверх» напишите, на "
                                                     "сколько клеток идти: «вверх 1»."))
        << "the message, then what it means for this line";
    backToTheEditor(2);
    EXPECT_TRUE(controls().Memo1->isVisible());
    EXPECT_EQ(controls().Memo1->textCursor().blockNumber(), 2) << "the caret stands on the line pressed";
    QTextCursor other(controls().Memo1->document()->findBlockByNumber(3));
    other.insertText(QStringLiteral(" "));
    EXPECT_EQ(editor().markedLine(), 2) << "another line's edit keeps the mark";
    controls().Memo1->setTextCursor(QTextCursor(controls().Memo1->document()->findBlockByNumber(2)));
    QTest::keyClick(controls().Memo1, Qt::Key_End);
    QTest::keyClicks(controls().Memo1, " 2");
    EXPECT_EQ(editor().markedLine(), -1);
}

TEST_F(EditorSafety, TheLineARunFailedOnIsMarkedAndANewRunClearsIt) {
    setProgram("начало\n  вправо 1\n  вверх 1\nконец"); // the start cell is in the top row
    run();
    EXPECT_EQ(editor().markedLine(), 2);
    EXPECT_TRUE(editor().markMessage().startsWith(QStringLiteral("Не могу выполнить")))
        << editor().markMessage().toStdString();
    backToTheEditor();
    setProgram("начало\n  вправо 1\nконец");
    run();
    EXPECT_EQ(editor().markedLine(), -1);
}

TEST_F(EditorSafety, EveryChangeIsKeptInTheStateFolderAndAnEmptyTextIsNot) {
    QTest::keyClicks(controls().Memo1, "abc");
    // flush writes the pending change straight away, so the file must hold exactly the typed bytes
    // "abc"; after clearing, a flush removes the file.
    unsavedText().flush();
    ASSERT_TRUE(QFile::exists(UnsavedText::path()));
    QFile kept(UnsavedText::path());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("abc"));
    kept.close();
    form1().clearEditor();
    unsavedText().flush();
    EXPECT_FALSE(QFile::exists(UnsavedText::path())) << "an empty editor keeps nothing";
}

TEST_F(EditorSafety, TheNextStartOffersTheKeptTextAndNotASavedOne) {
    QTest::keyClicks(controls().Memo1, "abc");
    unsavedText().flush();
    form1().clearEditor();
    // markSaved leaves nothing pending, so the file written by hand below is not overwritten
    // before the offer reads it.
    unsavedText().markSaved(); // the editor is now empty and nothing pending
    QFile kept(UnsavedText::path());
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write(QStringLiteral("начало\nконец").toUtf8());
    kept.close();

    // The queued true answers the restore question with yes, and only one message may be shown.
    dialogs::testHooks().confirmations.push_back(true);
    environment().offerUnsavedText();
    waitForUnsavedOffer();
    ASSERT_EQ(dialogs::testHooks().messages.size(), 1) << "asked once";
    EXPECT_EQ(dialogs::testHooks().messages.front(),
              QStringLiteral("Восстановить программу, которая не была сохранена?"));
    EXPECT_EQ(controls().Memo1->toPlainText(), QStringLiteral("начало\nконец"));
    EXPECT_TRUE(QFile::exists(UnsavedText::path())) << "a restored text is still unsaved: it stays kept";

    // A text saved to a program file is not kept.
    const TempFolder folder;
    const std::string file = folder.at("kept.prg");
    // The queued file name answers the save chooser opened by N59. After that save and a flush,
    // the kept file is gone.
    dialogs::testHooks().fileNames.push_back(QString::fromStdString(file));
    controls().N59->trigger();
    unsavedText().flush();
    EXPECT_FALSE(QFile::exists(UnsavedText::path()));
}

} // namespace
} // namespace kuzbrik::testing
