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
    RawText() = default;
    explicit RawText(std::shared_ptr<const std::vector<QString>> pieces);
    explicit RawText(const QString& text); // one piece

    const std::vector<QString>& pieces() const;
    qsizetype size() const; // in UTF-16 units, separators included
    bool isEmpty() const { return size() == 0; }
    QString joined() const; // the whole text, as QTextDocument::toRawText gives it

private:
    std::shared_ptr<const std::vector<QString>> pieces_;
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
        QString text;
    };

    explicit RawTextSnapshot(QTextDocument* document);
    void contentsChanged(int position, int charsAdded);
    void readAgainFromStart();
    void readStalePieces();
    void readPiece(std::size_t index, int firstLine);

    QTextDocument* document_;
    std::vector<Piece> pieces_;
    int lineCount_ = 0;
    bool anyStale_ = true;
    RawText text_; // the last snapshot, while nothing changed since
};

} // namespace kuzbrik
