// The document's raw text (block separators as U+2029), kept beside the document as pieces of whole
// lines that are read again only where the text changed. A snapshot shares the pieces and costs the
// window's thread next to nothing at any length, so the unsaved-text keeper and the typing check can
// take one at every pause in typing and work on it on their own threads.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QTextDocument;

namespace kuzbrik {

// An immutable copy of a raw text: its pieces are whole lines, and the text is the pieces joined by
// U+2029. It may be handed to another thread and read there while the document goes on changing.
class RawText {
public:
    struct Parts {
        std::vector<QString> texts;     // what the pieces point into, kept alive with them
        std::vector<QStringView> views; // the pieces, in order
    };

    RawText() = default;
    explicit RawText(std::shared_ptr<const Parts> parts);
    explicit RawText(const QString& text); // one piece

    const std::vector<QStringView>& pieces() const;
    qsizetype size() const; // in UTF-16 units, separators included
    bool isEmpty() const { return size() == 0; }
    QString joined() const; // the whole text, as QTextDocument::toRawText gives it

private:
    std::shared_ptr<const Parts> parts_;
};

class RawTextSnapshot : public QObject {
    Q_OBJECT
public:
    // The snapshot of `document`'s text, made a child of the document on first use.
    static RawTextSnapshot& of(QTextDocument* document);

    // The text as it is now. Only the lines changed since the last call are read from the document.
    RawText text();

private:
    struct Piece {
        int lines = 0;
        bool stale = true; // the lines must be read from the document again
        QString text;      // the piece is text[from, from + size): pieces read at once share one text
        qsizetype from = 0;
        qsizetype size = 0;
        QStringView view() const { return QStringView(text).mid(from, size); }
    };

    explicit RawTextSnapshot(QTextDocument* document);
    void contentsChanged(int position, int charsAdded);
    void readAgainFromStart();
    void readStalePieces();
    void readPiece(std::size_t index, int firstLine);
    std::vector<Piece> readBlocks(int firstLine, int lines) const;
    std::vector<Piece> cutWholeText(int firstLine, int lines) const;

    QTextDocument* document_;
    std::vector<Piece> pieces_;
    int lineCount_ = 0;
    bool anyStale_ = true;
    RawText text_; // the last snapshot, while nothing changed since
};

} // namespace kuzbrik
