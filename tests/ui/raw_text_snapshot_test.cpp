// The raw-text snapshot keeps the document's text in pieces and reads again only the changed lines:
// after any edit, undo or redo it must give exactly the document's own raw text, a snapshot taken
// earlier must stay as it was, and the print of a text in pieces must be the print of the whole.
#include "ui/editor/program_editor.h"
#include "ui/editor/raw_text_snapshot.h"
#include "ui/main_window/text_print.h"

#include <QApplication>
#include <QPlainTextDocumentLayout>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>

namespace kuzbrik::testing {
namespace {

QString numberedLines(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("вперёд %1\n").arg(i);
    }
    return text;
}

// One random edit: typing, a new line, a pasted block of lines, a removed range, the whole text
// replaced, undo or redo.
void editAtRandom(QTextDocument& document, QRandomGenerator& random) {
    QTextCursor cursor(&document);
    const int length = document.characterCount() - 1;
    cursor.setPosition(random.bounded(length + 1));
    switch (random.bounded(8)) {
    case 0:
        cursor.insertText(QStringLiteral("x"));
        break;
    case 1:
        cursor.insertText(QStringLiteral("\n"));
        break;
    case 2:
        cursor.insertText(numberedLines(random.bounded(1, 700)));
        break;
    case 3:
        cursor.setPosition(std::min(length, cursor.position() + random.bounded(1, 4000)),
                           QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        break;
    case 4:
        cursor.deletePreviousChar();
        break;
    case 5:
        document.undo();
        break;
    case 6:
        if (random.bounded(10) == 0) { // now and then the whole text, as a loaded file replaces it
            cursor.select(QTextCursor::Document);
            cursor.insertText(numberedLines(random.bounded(1, 6000)));
        }
        break;
    default:
        document.redo();
        break;
    }
}

TEST(RawTextPieces, FollowEveryEditOfALongDocument) {
    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document)); // as in the program editor
    document.setPlainText(numberedLines(5000));
    RawTextSnapshot& snapshot = RawTextSnapshot::of(&document);
    QRandomGenerator random(20261216);
    for (int step = 0; step < 400; ++step) {
        editAtRandom(document, random);
        if (step % 3 == 0) { // some edits pile up between snapshots, as typing does between pauses
            const RawText text = snapshot.text();
            ASSERT_EQ(text.joined(), document.toRawText()) << "after step " << step;
            ASSERT_EQ(text.size(), document.toRawText().size());
        }
    }
    document.setPlainText(QString());
    EXPECT_TRUE(snapshot.text().isEmpty());
    EXPECT_EQ(snapshot.text().pieces().size(), 1U) << "an empty document is one empty line";
}

TEST(RawTextPieces, SnapshotStaysAsItWasTaken) {
    ProgramEditor editor; // with its highlighter, whose colouring also signals changes of contents
    editor.setPlainText(numberedLines(3000));
    RawTextSnapshot& snapshot = RawTextSnapshot::of(editor.document());
    const RawText before = snapshot.text();
    const QString beforeText = editor.document()->toRawText();
    EXPECT_GT(before.pieces().size(), 4U) << "a long text is kept in pieces";
    QTextCursor cursor(editor.document()->findBlockByNumber(1500));
    cursor.insertText(QStringLiteral("налево\n"));
    QApplication::processEvents();
    EXPECT_EQ(before.joined(), beforeText);
    EXPECT_EQ(snapshot.text().joined(), editor.document()->toRawText());
    const RawText after = snapshot.text();
    int shared = 0;
    for (const QStringView piece : after.pieces()) {
        shared += std::count_if(before.pieces().begin(), before.pieces().end(),
                                [&](QStringView old) { return old.data() == piece.data(); });
    }
    EXPECT_EQ(shared, static_cast<int>(before.pieces().size()) - 1)
        << "a typed line reads one piece again and shares the rest";
}

TEST(RawTextPieces, PrintOfPiecesIsThePrintOfTheWhole) {
    QTextDocument document;
    document.setPlainText(numberedLines(2000));
    const RawText text = RawTextSnapshot::of(&document).text();
    ASSERT_GT(text.pieces().size(), 1U);
    EXPECT_EQ(printOf(text), printOf(document.toRawText()));
    EXPECT_NE(printOf(QStringLiteral("ab")), printOf(QStringLiteral("ba")));
    EXPECT_NE(printOf(QStringLiteral("a")), printOf(QString()));
    EXPECT_EQ(printOf(RawText(QStringLiteral("abc"))), printOf(QStringLiteral("abc")));
}

} // namespace
} // namespace kuzbrik::testing
