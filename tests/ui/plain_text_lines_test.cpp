// The editor's lines read in one pass must be exactly the lines of its plain text in UTF-8.
#include "text/lines.h"
#include "ui/editor/plain_text_lines.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace kuzbrik::testing {
namespace {

// The lines as the plain text gives them, the long way round.
std::vector<std::string> expectedLines(const QTextDocument& document) {
    return kuzbrik::splitLines(document.toPlainText().toStdString());
}

TEST(PlainTextLines, AreTheLinesOfThePlainTextInUtf8) {
    const std::vector<QString> texts = {
        QString(),
        QStringLiteral("начало"),
        QStringLiteral("начало\n  вверх 1\nконец\n"),
        QStringLiteral("\n\n"),
        QStringLiteral("a\r\nb\rc\n\rd"),
        QStringLiteral("\tвправо 1\t{ заметка }"),
        QStringLiteral("a") + QChar(0x00A0) + QStringLiteral("b") + QChar(0x2028) + QStringLiteral("c"),
        QStringLiteral("смайл \U0001F600 и ∑ ≠"),
        QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y\n") + QChar(0xDC00) + QStringLiteral("z") +
            QChar(0xD83D),
    };
    for (const QString& text : texts) {
        QTextDocument document;
        document.setPlainText(text);
        EXPECT_EQ(kuzbrik::plainTextLines(document), expectedLines(document)) << text.toStdString();
    }
}

// The separators the plain text turns into line breaks or spaces, met in the raw text itself.
TEST(PlainTextLines, RawSeparatorsBreakLinesAsThePlainTextDoes) {
    QString raw = QStringLiteral("a") + QChar(0x2029) + QStringLiteral("b") + QChar(0xFDD0) + QChar(0xFDD1) +
                  QStringLiteral("c") + QChar(0x00A0) + QChar(0x2029);
    EXPECT_EQ(kuzbrik::rawTextLines(raw), (std::vector<std::string>{"a", "b", "", "c "}));
    EXPECT_EQ(kuzbrik::rawTextLines(QStringLiteral("a\r") + QChar(0x2029) + QStringLiteral("b")),
              (std::vector<std::string>{"a", "b"}))
        << "a carriage return before a block's end is one break, as \\r\\n";
}

// The lines are read once while the text stays, and read anew after any change, an undone one too.
TEST(DocumentLines, AreReusedUntilTheTextChanges) {
    QTextDocument document;
    document.setPlainText(QStringLiteral("начало\nконец"));
    kuzbrik::DocumentLines cache(&document);
    const kuzbrik::SharedLines first = cache.lines();
    EXPECT_EQ(cache.lines(), first) << "nothing changed: the same lines";

    QTextCursor(&document).insertText(QStringLiteral("программа П\n"));
    const kuzbrik::SharedLines edited = cache.lines();
    EXPECT_EQ(*edited, (std::vector<std::string>{"программа П", "начало", "конец"}));

    document.undo();
    EXPECT_EQ(*cache.lines(), *first);
    document.setPlainText(QString());
    EXPECT_TRUE(cache.lines()->empty());
    EXPECT_EQ(*first, (std::vector<std::string>{"начало", "конец"})) << "lines handed out never change";
}

} // namespace
} // namespace kuzbrik::testing
