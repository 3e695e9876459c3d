#include "ui/editor/raw_text_snapshot.h"

#include <QTextBlock>
#include <QTextDocument>

#include <numeric>

namespace kuzbrik {
namespace {

constexpr QChar kBlockSeparator(0x2029);
// Lines per piece: a keystroke reads one piece again; a snapshot copies one handle per piece.
constexpr int kPieceLines = 256;
// A change that leaves more lines than this to read is a load or a paste, already a long edit of the
// window's thread: its lines are read at once, so the next pause in typing finds little to read.
constexpr int kReadAtOnceLines = 16 * kPieceLines;

} // namespace

RawText::RawText(std::shared_ptr<const Parts> parts) : parts_(std::move(parts)) {}

RawText::RawText(const QString& text) {
    auto parts = std::make_shared<Parts>();
    parts->texts.push_back(text);
    parts->views.emplace_back(parts->texts.back());
    parts_ = std::move(parts);
}

const std::vector<QStringView>& RawText::pieces() const {
    static const std::vector<QStringView> none;
    return parts_ != nullptr ? parts_->views : none;
}

qsizetype RawText::size() const {
    const std::vector<QStringView>& all = pieces();
    if (all.empty()) {
        return 0;
    }
    return std::accumulate(all.begin(), all.end(), qsizetype(all.size() - 1),
                           [](qsizetype sum, QStringView piece) { return sum + piece.size(); });
}

QString RawText::joined() const {
    const std::vector<QStringView>& all = pieces();
    if (all.size() == 1 && all.front().size() == parts_->texts.front().size()) {
        return parts_->texts.front(); // shared, not copied
    }
    QString text;
    text.reserve(size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i != 0) {
            text += kBlockSeparator;
        }
        text += all[i];
    }
    return text;
}

RawTextSnapshot& RawTextSnapshot::of(QTextDocument* document) {
    auto* snapshot = document->findChild<RawTextSnapshot*>(QString(), Qt::FindDirectChildrenOnly);
    return snapshot != nullptr ? *snapshot : *new RawTextSnapshot(document);
}

RawTextSnapshot::RawTextSnapshot(QTextDocument* document) : QObject(document), document_(document) {
    readAgainFromStart();
    readStalePieces();
    // A document tells its changes of contents only once it has a layout (an editor's always has one).
    document->documentLayout();
    // Undone and redone edits, and the highlighter's colouring, are changes of contents too.
    connect(document, &QTextDocument::contentsChange, this,
            [this](int position, int, int charsAdded) { contentsChanged(position, charsAdded); });
}

void RawTextSnapshot::readAgainFromStart() {
    lineCount_ = document_->blockCount();
    pieces_.assign(1, Piece{lineCount_, true, {}});
    anyStale_ = true;
    text_ = RawText();
}

// The lines from the one holding `position` to the one holding the end of the added text are new;
// the rest kept their text and moved by the change in the number of lines. The pieces that held the
// changed lines become one piece to be read again.
void RawTextSnapshot::contentsChanged(int position, int charsAdded) {
    const int newCount = document_->blockCount();
    const int growth = newCount - lineCount_;
    const QTextBlock first = document_->findBlock(position);
    const QTextBlock last = document_->findBlock(position + charsAdded);
    const int firstLine = first.isValid() ? first.blockNumber() : 0;
    const int lastLine = last.isValid() ? last.blockNumber() : newCount - 1;
    const int oldLastLine = lastLine - growth;
    if (firstLine > oldLastLine || oldLastLine >= lineCount_) {
        readAgainFromStart(); // not a change these rules describe: trust nothing kept
        return;
    }
    std::size_t from = 0;
    int start = 0;
    while (start + pieces_[from].lines <= firstLine) {
        start += pieces_[from++].lines;
    }
    std::size_t to = from;
    int end = start + pieces_[to].lines;
    while (end <= oldLastLine) {
        end += pieces_[++to].lines;
    }
    pieces_[from] = Piece{end - start + growth, true, {}};
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                  pieces_.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    lineCount_ = newCount;
    anyStale_ = true;
    text_ = RawText();
    if (pieces_[from].lines > kReadAtOnceLines) {
        readPiece(from, start);
    }
}

RawText RawTextSnapshot::text() {
    if (anyStale_) {
        readStalePieces();
    }
    if (text_.pieces().empty()) {
        auto parts = std::make_shared<RawText::Parts>();
        parts->views.reserve(pieces_.size());
        for (const Piece& piece : pieces_) {
            if (parts->texts.empty() || parts->texts.back().constData() != piece.text.constData()) {
                parts->texts.push_back(piece.text);
            }
            parts->views.push_back(piece.view());
        }
        text_ = RawText(std::move(parts));
    }
    return text_;
}

void RawTextSnapshot::readStalePieces() {
    int start = 0;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].stale) {
            // A small piece takes in a small neighbour, so that edits do not leave a crumb of pieces.
            while (i + 1 < pieces_.size() && pieces_[i].lines + pieces_[i + 1].lines <= kPieceLines) {
                pieces_[i].lines += pieces_[i + 1].lines;
                pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            }
            readPiece(i, start);
        }
        start += pieces_[i].lines;
    }
    anyStale_ = false;
}

// Reads the lines of piece `index`, which starts at line `firstLine`, from the document, in pieces of
// at most kPieceLines lines.
void RawTextSnapshot::readPiece(std::size_t index, int firstLine) {
    const int lines = pieces_[index].lines;
    std::vector<Piece> read =
        lines > document_->blockCount() / 2 ? cutWholeText(firstLine, lines) : readBlocks(firstLine, lines);
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(index));
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(index), read.begin(), read.end());
}

// Line by line: each piece its own text, of exactly its size.
std::vector<RawTextSnapshot::Piece> RawTextSnapshot::readBlocks(int firstLine, int lines) const {
    std::vector<Piece> read;
    read.reserve(static_cast<std::size_t>((lines + kPieceLines - 1) / kPieceLines));
    QTextBlock block = document_->findBlockByNumber(firstLine);
    for (int done = 0; done < lines;) {
        const int count = std::min(kPieceLines, lines - done);
        qsizetype size = count - 1;
        QTextBlock end = block;
        for (int i = 0; i < count; ++i, end = end.next()) {
            size += end.length() - 1;
        }
        QString text;
        text.reserve(size);
        for (int i = 0; i < count; ++i, block = block.next()) {
            if (i != 0) {
                text += kBlockSeparator;
            }
            text += block.text();
        }
        read.push_back(Piece{count, false, text, 0, text.size()});
        done += count;
    }
    return read;
}

// Most of the document at once (a load or a paste over all): one copy of the whole raw text, which
// the pieces share, is far cheaper than reading each line.
std::vector<RawTextSnapshot::Piece> RawTextSnapshot::cutWholeText(int firstLine, int lines) const {
    const QString whole = document_->toRawText();
    std::vector<Piece> read;
    read.reserve(static_cast<std::size_t>((lines + kPieceLines - 1) / kPieceLines));
    qsizetype from = document_->findBlockByNumber(firstLine).position();
    for (int done = 0; done < lines;) {
        const int count = std::min(kPieceLines, lines - done);
        qsizetype lineEnd = from; // the end of the piece's last line
        qsizetype next = from;    // where the next piece starts
        for (int i = 0; i < count; ++i) {
            const qsizetype separator = whole.indexOf(kBlockSeparator, next);
            lineEnd = separator < 0 ? whole.size() : separator;
            next = separator < 0 ? whole.size() : separator + 1;
        }
        const qsizetype size = lineEnd - from;
        read.push_back(Piece{count, false, whole, from, size});
        from = next;
        done += count;
    }
    return read;
}

} // namespace kuzbrik
