// A walk steered by hand in «Управление», offered afterwards as program lines at the editor's caret.
#include "ui_fixture.h"

#include "test_board.h"
#include "ui/common/dialogs.h"
#include "ui/editor/insert_lines.h"
#include "ui/lesson/Unit6.h"
#include "ui/main_window/windows.h"
#include "ui/settings/user_settings.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>

namespace kuzbrik::testing {
namespace {

// The question text exactly as the dialog hooks record it; each test below matches it in full, so
// a change to the wording in the mode breaks them here.
const QString kQuestion = QStringLiteral("Записать движения в программу?");

// A free board with one start cell in the top left corner.
const std::vector<std::string> kOpenField = {
    "A.......", "........", "........", "........", "........", "........", "........", "........",
};

// Tests share one environment through UiTest, so each case first sets its own task, program and
// caret, and TearDown undoes what a case may leave behind.
class WalkProgram : public UiTest {
protected:
    // A test can end with the mode still open or the offer switch off, as in the switched-off case
    // below; closing the mode and putting default view settings back keeps that out of later
    // tests.
    void TearDown() override {
        if (control().isVisible()) {
            control().close();
        }
        form1().applyViewSettings(UserSettings{});
        UiTest::TearDown();
    }
    static TForm6& control() { return windows().manualControl(); }
    // Every message the dialogs were asked to show is recorded here, so the question shows up as
    // an entry when it was put.
    static QStringList& messages() { return dialogs::testHooks().messages; }

    // Rows are written with '.' for a free cell for readability and turned into the '0' that
    // cellsFrom reads, for example "A......." into "A0000000"; resetField then puts the board back
    // to this task.
    static void setTask(Rows rows) {
        for (std::string& row : rows) {
            std::replace(row.begin(), row.end(), '.', '0');
        }
        session().board.taskPole = cellsFrom(rows);
        session().board.startCount = 1;
        form1().resetField();
    }
    // The editor holds `text` with the caret at the end of line `line`.
    static void setProgramWithCaret(const std::string& text, int line) {
        setProgram(text);
        QTextCursor caret(controls().Memo1->document()->findBlockByNumber(line));
        caret.movePosition(QTextCursor::EndOfBlock);
        controls().Memo1->setTextCursor(caret);
    }
    // Opens the mode, presses the keys, and closes it answering the question, if asked, with `answer`.
    static void walk(std::initializer_list<Qt::Key> keys, bool answer) {
        // BitBtn4 on the main window opens the mode; the keys go to the mode's window, which is
        // where it reads them.
        controls().BitBtn4->click();
        for (const Qt::Key key : keys) {
            QTest::keyClick(&control(), key);
        }
        // The answer is queued before closing because the question, when there is one, comes up
        // during close; if no question is put, the queued answer goes unused.
        dialogs::testHooks().confirmations = {answer};
        control().close();
    }
    static QString editorText() { return controls().Memo1->toPlainText(); }
};

// The blocked first press only turns the executor: no program could make it, so it is not written.
TEST_F(WalkProgram, YesPutsTheFoldedMovesAtTheCaretAsOneUndoableEdit) {
    // Trace: Up on the top row is refused and only turns, the three Rights fold into "вправо 3",
    // then Down and Left give one line each, and all three take the blank line's two-space indent.
    setTask(kOpenField);
    const QString program = QStringLiteral("начало\n  \nконец");
    setProgramWithCaret(program.toStdString(), 1);
    walk({Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}, true);

    EXPECT_EQ(messages(), QStringList{kQuestion});
    EXPECT_EQ(editorText(), QStringLiteral("начало\n  вправо 3\n  вниз 1\n  влево 1\nконец"));
    // Blocks count from zero, so block 3 is "  влево 1", the last written line.
    EXPECT_EQ(controls().Memo1->textCursor().blockNumber(), 3) << "the caret after the last line";
    EXPECT_TRUE(controls().Memo1->isVisible());

    // A single undo must restore the text as set, so the three lines have to be inserted as one
    // edit.
    controls().Memo1->undo();
    EXPECT_EQ(editorText(), program) << "one undo takes the whole walk back";
}

// The written lines, run as a program, take the executor and the cubes where the walk took them.
TEST_F(WalkProgram, TheWrittenLinesRepeatTheWalkWhenRun) {
    // Row 1 puts cubes to the right of the start at a8 and row 2 one more, so the walk pushes
    // cubes and the later run has to move them the same way.
    setTask({"A30.....", ".1......", "........", "........", "........", "........", "........", "........"});
    setProgramWithCaret("начало\nконец", 0);
    controls().BitBtn4->click();
    // The folding only joins neighbouring presses: Down, Left, Down gives "вниз 2", "влево 1",
    // "вниз 1" rather than merging both Downs.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left,
                              Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) {
        QTest::keyClick(&control(), key);
    }
    // The board is copied before closing, so the run below is compared with where the walk itself
    // left the executor and the cubes.
    const Board walked = session().board;
    dialogs::testHooks().confirmations = {true};
    control().close();
    ASSERT_EQ(editorText(), QStringLiteral("начало\nвправо 2\nвниз 2\nвлево 1\nвниз 1\nвправо 3\nконец"));

    // SpeedButton1 runs the editor's program from the task's start.
    QTest::mouseClick(controls().SpeedButton1, Qt::LeftButton);
    const Board& ran = session().board;
    EXPECT_EQ(controls().Label1->text(), QString()) << "the run ended with a message";
    EXPECT_EQ(ran.posX, walked.posX);
    EXPECT_EQ(ran.posY, walked.posY);
    // Cells are indexed from 1 to kFieldSize on both axes, and each one's kind is compared, so a
    // cube left one cell off fails with its coordinates.
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            EXPECT_EQ(ran.pole[x][y].kind, walked.pole[x][y].kind) << x << "," << y;
        }
    }
}

// The question comes only with the switch on and a step made; "Нет" leaves the editor alone.
TEST_F(WalkProgram, AsksOnlyWhenThereIsAWalkAndTheSwitchIsOn) {
    // offer is the view switch, answer is what is queued for the question, and asked is whether
    // the question is expected among the messages.
    struct Case {
        const char* name;
        bool offer;
        std::initializer_list<Qt::Key> keys;
        bool answer;
        bool asked;
    };
    // From a8, Up and Left are both refused and only turn the executor, so "only refused keys"
    // makes no step and no question, like pressing no key at all.
    const Case cases[] = {
        {"answered no", true, {Qt::Key_Right}, false, true},
        {"switched off", false, {Qt::Key_Right, Qt::Key_Down}, true, false},
        {"only refused keys", true, {Qt::Key_Up, Qt::Key_Left}, true, false},
        {"no key at all", true, {}, true, false},
    };
    for (const Case& c : cases) {
        // Each case rebuilds the task, the switch, the program and the message list, because the
        // cases run one after another in the same environment.
        setTask(kOpenField);
        UserSettings settings;
        settings.offerWalkProgram = c.offer;
        form1().applyViewSettings(settings);
        setProgramWithCaret("начало\nконец", 0);
        messages().clear();
        walk(c.keys, c.answer);
        EXPECT_EQ(messages().contains(kQuestion), c.asked) << c.name;
        EXPECT_EQ(editorText(), QStringLiteral("начало\nконец")) << c.name;
        // No undo step may remain, so even an empty insertion would fail the case.
        EXPECT_FALSE(controls().Memo1->document()->isUndoAvailable()) << c.name;
    }
}

// Each opening of the mode starts an empty walk: what was declined before is not offered again.
TEST_F(WalkProgram, EachOpeningRecordsAfresh) {
    setTask(kOpenField);
    setProgramWithCaret("начало\nконец", 0);
    // The first walk is declined; if its two Rights were kept, the second walk would be written as
    // "вправо 2" and "вниз 1" rather than the single line checked below.
    walk({Qt::Key_Right, Qt::Key_Right}, false);
    walk({Qt::Key_Down}, true);
    EXPECT_EQ(editorText(), QStringLiteral("начало\nвниз 1\nконец"));
    // After closing, the mode's recorded walk is empty again.
    EXPECT_TRUE(control().walk().empty());
}

// Where the lines go for each place of the caret, and that their indentation is the caret line's.
TEST(InsertLines, GoWhereTheCaretIsIndentedAsItsLine) {
    // line and column are zero-based and place the caret; caretLine is the zero-based block the
    // caret is expected on after the insert.
    struct Case {
        const char* name;
        QString text;
        int line;
        int column;
        QString expected;
        int caretLine;
    };
    const QStringList lines = {QStringLiteral("вправо 2"), QStringLiteral("вниз 1")};
    // The rule the cases pin down: a caret at the line start or inside the indentation puts the
    // lines above, a caret inside or after the words puts them below, and an indentation-only line
    // is filled in place. For example, column 2 of "  вверх 1" sits just after the indent, so the
    // lines go above; column 4 is inside "вверх", so they go below.
    const Case cases[] = {
        {"blank line filled", QStringLiteral("начало\n    \nконец"), 1, 2,
         QStringLiteral("начало\n    вправо 2\n    вниз 1\nконец"), 2},
        {"empty editor", QString(), 0, 0, QStringLiteral("вправо 2\nвниз 1"), 1},
        {"after the words: below", QStringLiteral("начало\n  вверх 1\nконец"), 1, 9,
         QStringLiteral("начало\n  вверх 1\n  вправо 2\n  вниз 1\nконец"), 3},
        {"inside a word: below", QStringLiteral("начало\n  вверх 1\nконец"), 1, 4,
         QStringLiteral("начало\n  вверх 1\n  вправо 2\n  вниз 1\nконец"), 3},
        {"before the words: above", QStringLiteral("начало\n  вверх 1\nконец"), 1, 2,
         QStringLiteral("начало\n  вправо 2\n  вниз 1\n  вверх 1\nконец"), 2},
        {"line start: above", QStringLiteral("начало\nконец"), 1, 0,
         QStringLiteral("начало\nвправо 2\nвниз 1\nконец"), 2},
        {"tab indentation kept", QStringLiteral("начало\n\tвверх 1\nконец"), 1, 8,
         QStringLiteral("начало\n\tвверх 1\n\tвправо 2\n\tвниз 1\nконец"), 3},
        {"last line without a break", QStringLiteral("начало"), 0, 6,
         QStringLiteral("начало\nвправо 2\nвниз 1"), 2},
    };
    for (const Case& c : cases) {
        // A fresh editor for each case keeps the undo stacks of the cases apart.
        QPlainTextEdit editor;
        editor.setPlainText(c.text);
        const QTextBlock block = editor.document()->findBlockByNumber(c.line);
        QTextCursor caret(block);
        // Position is the block's start plus the column, so for example column 9 on "  вверх 1" is
        // its end.
        caret.setPosition(block.position() + c.column);
        editor.setTextCursor(caret);
        insertLinesAtCaret(editor, lines);
        EXPECT_EQ(editor.toPlainText(), c.expected) << c.name;
        const QTextCursor after = editor.textCursor();
        EXPECT_EQ(after.blockNumber(), c.caretLine) << c.name;
        // Whichever way the lines go, the caret ends at the end of the last inserted line.
        EXPECT_TRUE(after.atBlockEnd()) << c.name;
        editor.undo();
        EXPECT_EQ(editor.toPlainText(), c.text) << c.name << ": one undo";
    }
}

TEST(InsertLines, NoLinesNoEdit) {
    QPlainTextEdit editor;
    editor.setPlainText(QStringLiteral("начало"));
    // An empty list must change neither the text nor the undo stack.
    insertLinesAtCaret(editor, {});
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("начало"));
    EXPECT_FALSE(editor.document()->isUndoAvailable());
}

} // namespace
} // namespace kuzbrik::testing
