// A long program is coloured only where it is shown: far lines are left plain until they come into
// view, and then get exactly the colours a highlighter of the whole text gives them, a comment opened
// far above included. The raw-text snapshot the pause workers share follows every change.
#include "block_colours.h"

#include "ui/editor/program_editor.h"
#include "ui/editor/program_highlighter.h"
#include "ui/editor/raw_text_snapshot.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

constexpr int kLines = 3000;

// A comment opened on the first line runs to line 2010; the rest is words and numbers.
QString longProgram() {
    QString text = QStringLiteral("{ начало комментария\n");
    for (int i = 1; i < kLines; ++i) {
        text += i == 2010 ? QStringLiteral("конец }  вверх 1\n") : QStringLiteral("  вверх %1\n").arg(i);
    }
    return text;
}

void showLine(ProgramEditor& editor, int line) {
    editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(line)));
    editor.centerCursor();
    for (int turn = 0; turn < 3; ++turn) {
        QApplication::processEvents();
    }
}

TEST(ShownLines, FarLinesAreLeftPlainAndColouredAsTheWholeTextWouldBeWhenShown) {
    QTextDocument whole;
    whole.setPlainText(longProgram());
    ProgramHighlighter wholeHighlighter(&whole); // no editor: every line coloured

    ProgramEditor editor;
    editor.resize(400, 300);
    editor.setPlainText(longProgram());
    editor.show();
    QApplication::processEvents();
    const auto block = [&editor](int line) { return editor.document()->findBlockByNumber(line); };
    EXPECT_FALSE(ProgramHighlighter::leftPlain(block(3)));
    EXPECT_EQ(coloursOf(block(3)), coloursOf(whole.findBlockByNumber(3)));
    for (const int far : {1500, 2005, 2010, 2020}) {
        EXPECT_TRUE(ProgramHighlighter::leftPlain(block(far))) << far;
        EXPECT_TRUE(coloursOf(block(far)).isEmpty()) << far;
    }

    showLine(editor, 2010);
    for (const int shown : {2005, 2010, 2020}) {
        EXPECT_FALSE(ProgramHighlighter::leftPlain(block(shown))) << shown;
        EXPECT_FALSE(coloursOf(block(shown)).isEmpty()) << shown;
        EXPECT_EQ(coloursOf(block(shown)), coloursOf(whole.findBlockByNumber(shown))) << shown;
    }
    EXPECT_NE(coloursOf(block(2005)), coloursOf(block(2020))) << "a comment line and a line of words";
}

TEST(ShownLines, ClosingAFarCommentRecolorsTheShownLinesAfterIt) {
    ProgramEditor editor;
    editor.resize(400, 300);
    editor.setPlainText(longProgram());
    editor.show();
    showLine(editor, 2020);
    const QStringList words = coloursOf(editor.document()->findBlockByNumber(2020));
    QTextCursor cursor(editor.document()->findBlockByNumber(2010));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(QStringLiteral("  вверх 1")); // the comment now runs to the end
    QApplication::processEvents();
    EXPECT_NE(coloursOf(editor.document()->findBlockByNumber(2020)), words) << "now inside the comment";
    editor.undo();
    QApplication::processEvents();
    EXPECT_EQ(coloursOf(editor.document()->findBlockByNumber(2020)), words);
}

TEST(RawTextSnapshot, FollowsEditsAndUndo) {
    QTextDocument document;
    document.setPlainText(QStringLiteral("a\nb"));
    RawTextSnapshot& snapshot = RawTextSnapshot::of(&document);
    EXPECT_EQ(&RawTextSnapshot::of(&document), &snapshot) << "one per document";
    EXPECT_EQ(snapshot.text().joined(), document.toRawText());
    QTextCursor(&document).insertText(QStringLiteral("x"));
    EXPECT_EQ(snapshot.text().joined(), document.toRawText()) << "changed within one turn of the event loop";
    document.undo();
    EXPECT_EQ(snapshot.text().joined(), document.toRawText());
    QApplication::processEvents();
    EXPECT_EQ(snapshot.text().joined(), QStringLiteral("a") + QChar(0x2029) + QStringLiteral("b"));
}

} // namespace
} // namespace kuzbrik::testing
