/*
 * A QPlainTextEdit with a gutter widget for line numbers and two marks, tab arrows painted over
 * the text, and highlighting limited to the lines on screen. Each updateRequest signal both
 * repaints or scrolls the gutter and queues a call that tells the highlighter which lines are
 * shown. The run mark (markedBlock_) tints its line through extra selections and shows its message
 * as the text's tooltip. The typing mark, a cursor at its line's start, draws a ring in the gutter
 * with its own tooltip. contentsChanged handlers drop either mark once its line's text differs
 * from the text recorded when it was set.
 */
#include "ui/editor/program_editor.h"

#include "ui/common/controls.h"
#include "ui/editor/program_colours.h"
#include "ui/editor/program_highlighter.h"
#include "ui/editor/raw_text_snapshot.h"
#include "ui/editor/tab_marks.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

namespace kuzbrik {
namespace {

// Kept on both sides of the numbers; halved, it is the mark's distance from the gutter's left
// edge.
constexpr int kGutterPadding = 6;
constexpr int kMarkDiameter = 8;

// The strip left of the text where the line numbers stand.
class Gutter : public QWidget {
public:
    // Parented to the editor, not its viewport, so it can sit in the left viewport margin;
    // resizeEvent gives it its place and size.
    explicit Gutter(ProgramEditor* editor) : QWidget(editor), editor_(editor) {
        setObjectName(QStringLiteral("gutter"));
    }
    QSize sizeHint() const override { return {editor_->gutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { editor_->paintGutter(event); }
    // A tooltip goes to the editor first; when the editor shows nothing (no typing mark, or the
    // pointer is off its line), the widget's default handling runs.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip &&
            editor_->showGutterToolTip(*static_cast<QHelpEvent*>(event))) {
            return true;
        }
        return QWidget::event(event);
    }

private:
    ProgramEditor* editor_;
};

} // namespace

ProgramEditor::ProgramEditor(QWidget* parent)
    : QPlainTextEdit(parent), gutter_(new Gutter(this)), highlighter_(new ProgramHighlighter(document())) {
    connect(this, &QPlainTextEdit::blockCountChanged, this, &ProgramEditor::updateGutterWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &ProgramEditor::updateGutter);
    connect(this, &QPlainTextEdit::updateRequest, this, &ProgramEditor::scheduleColouring);
    highlighter_->showLines(0, 0); // until the editor is shown: its first lines
    // Both handlers run on every contents change, the highlighter's format changes included.
    connect(document(), &QTextDocument::contentsChanged, this, &ProgramEditor::forgetMarkIfEdited);
    connect(document(), &QTextDocument::contentsChanged, this, &ProgramEditor::forgetTypingMarkIfEdited);
    updateGutterWidth();
    RawTextSnapshot::of(document()); // follows the text from the start, so a pause never reads it whole
}

int ProgramEditor::gutterWidth() const {
    // At least two digits, plus one for each power of ten from 100 on: 99 lines give 2 digits, 100
    // give 3, and 12345 give 3, 4, 5 as the count drops to 1234, 123, 12. The width is the padding
    // on both sides, the mark, and that many widths of '9'.
    int digits = 2;
    for (int count = std::max(1, blockCount()); count >= 100; count /= 10) {
        ++digits;
    }
    return kGutterPadding * 2 + kMarkDiameter + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void ProgramEditor::updateGutterWidth() {
    // Called again on every block count change, so a line count that gains a digit widens the
    // margin.
    setViewportMargins(gutterWidth(), 0, 0, 0);
}

void ProgramEditor::updateGutter(const QRect& rect, int dy) {
    // A scroll moves the gutter's pixels by the same dy as the text; otherwise only the requested
    // band is repainted, across the gutter's full width.
    if (dy != 0) {
        gutter_->scroll(0, dy);
    } else {
        gutter_->update(0, rect.y(), gutter_->width(), rect.height());
    }
}

// Colouring changes the lines' formats, which asks for another paint: it is done after the paint
// request, once for any number of requests in one turn of the event loop.
void ProgramEditor::scheduleColouring() {
    if (colouringScheduled_) {
        return;
    }
    colouringScheduled_ = true;
    QMetaObject::invokeMethod(this, &ProgramEditor::colourShownLines, Qt::QueuedConnection);
}

void ProgramEditor::colourShownLines() {
    // Cleared before colouring, since the repaint it causes queues one more call. That call finds
    // the shown lines already coloured, so showLines changes nothing and the chain ends.
    colouringScheduled_ = false;
    const int first = firstVisibleBlock().blockNumber();
    // Rows that fit, plus one for a partly shown row: a 400-pixel viewport with 20-pixel spacing
    // gives 21. The max guards against a zero spacing. A wrapped block takes several rows, so this
    // can count more blocks than are shown.
    const int rows = viewport()->height() / std::max(1, fontMetrics().lineSpacing()) + 1;
    highlighter_->showLines(first, first + rows);
}

void ProgramEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect inside = contentsRect();
    // The gutter takes the frame's inner area on the left, full height, at the width the numbers
    // need.
    gutter_->setGeometry(inside.left(), inside.top(), gutterWidth(), inside.height());
}

void ProgramEditor::paintGutter(QPaintEvent* event) {
    QPainter painter(gutter_);
    painter.fillRect(event->rect(), kGutterBackground);
    painter.setFont(font());
    const int right = gutter_->width() - kGutterPadding;
    const QTextBlock typingBlock = typingMarkBlock();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF rect = blockBoundingGeometry(block).translated(contentOffset());
        // The walk starts at the first visible block and stops at the first block that begins
        // below the repainted band.
        if (rect.top() > event->rect().bottom()) {
            break;
        }
        if (!block.isVisible() || rect.bottom() < event->rect().top()) {
            continue;
        }
        // Mark and number are centred on the font's height from the block's top, so a wrapped
        // block has them on its first row.
        const int lineHeight = fontMetrics().height();
        const QRectF markRoom(kGutterPadding / 2.0, rect.top() + (lineHeight - kMarkDiameter) / 2.0,
                              kMarkDiameter, kMarkDiameter);
        // The ring is drawn before the filled dot, so when both marks are on one line the dot
        // covers it.
        if (block == typingBlock) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(kMarkedLineTint); // a ring, so that it is not taken for the mark of «Пуск»
            painter.setPen(QPen(kMarkRed, 2));
            painter.drawEllipse(markRoom.adjusted(1, 1, -1, -1));
            painter.restore();
        }
        if (block == markedBlock_) {
            painter.setBrush(kMarkRed);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(markRoom);
        }
        // Either mark turns the number red; otherwise the number's colour follows the
        // highlighter's strong-colour setting.
        painter.setPen(block == markedBlock_ || block == typingBlock
                           ? kMarkRed
                           : gutterTextColour(highlighter().strongColours()));
        painter.drawText(QRectF(0, rect.top(), right, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(block.blockNumber() + 1));
    }
}

void ProgramEditor::markLine(int line, const QString& message) {
    const QTextBlock block = document()->findBlockByNumber(line);
    // A line number outside the document clears any existing mark rather than leaving it on its
    // old line.
    if (!block.isValid()) {
        clearMark();
        return;
    }
    markedBlock_ = block;
    // The text is kept so forgetMarkIfEdited can tell an edit of this line from other changes.
    markedText_ = block.text();
    markMessage_ = message;
    QTextCursor caret(block);
    setTextCursor(caret);
    showMarkTint();
}

void ProgramEditor::clearMark() {
    // With no mark set, returning here skips resetting the extra selections and repainting the
    // gutter.
    if (!markedBlock_.isValid() && markMessage_.isEmpty()) {
        return;
    }
    markedBlock_ = QTextBlock();
    markedText_.clear();
    markMessage_.clear();
    showMarkTint();
}

int ProgramEditor::markedLine() const {
    return markedBlock_.isValid() ? markedBlock_.blockNumber() : -1;
}

void ProgramEditor::showMarkTint() {
    // Replaces all extra selections with at most this one tint; an empty list removes the tint.
    QList<QTextEdit::ExtraSelection> selections;
    if (markedBlock_.isValid()) {
        QTextEdit::ExtraSelection tint;
        tint.format.setBackground(kMarkedLineTint);
        // The tint spans the viewport's width, not only the line's characters.
        tint.format.setProperty(QTextFormat::FullWidthSelection, true);
        tint.cursor = QTextCursor(markedBlock_);
        selections << tint;
    }
    setExtraSelections(selections);
    gutter_->update();
}

// An edit of the marked line (typing in it, joining or splitting it, removing it) ends the mark. The
// line's text is compared, since the highlighter's own format changes also report changed contents.
void ProgramEditor::forgetMarkIfEdited() {
    // The block turns invalid when its line is removed while the message stays set; that case also
    // ends the mark.
    if (markedBlock_.isValid() || !markMessage_.isEmpty()) {
        if (!markedBlock_.isValid() || markedBlock_.text() != markedText_) {
            clearMark();
        }
    }
}

void ProgramEditor::setTypingMark(int line, const QString& message) {
    const QTextBlock block = document()->findBlockByNumber(line);
    if (!block.isValid()) {
        clearTypingMark();
        return;
    }
    // The cursor sits at the block's start; forgetTypingMarkIfEdited uses that position to notice
    // a join or a removal.
    typingMark_ = QTextCursor(block);
    typingMarkText_ = block.text();
    typingMarkMessage_ = message;
    // Only the gutter is repainted, since this mark puts no tint on the text.
    gutter_->update();
}

void ProgramEditor::clearTypingMark() {
    if (typingMark_.isNull()) {
        return;
    }
    typingMark_ = QTextCursor();
    typingMarkText_.clear();
    typingMarkMessage_.clear();
    gutter_->update();
}

int ProgramEditor::typingMarkLine() const {
    return typingMark_.isNull() ? -1 : typingMark_.blockNumber();
}

QTextBlock ProgramEditor::typingMarkBlock() const {
    return typingMark_.isNull() ? QTextBlock() : typingMark_.block();
}

// The typing mark follows its line (the cursor moves with the text before it); once the line's own
// text changes, or the line is joined to another or removed, the mark waits for the next check.
void ProgramEditor::forgetTypingMarkIfEdited() {
    // Joining the line to the one above usually leaves the cursor inside a block, and any change
    // to the line shows in the text compare; either drops the mark.
    if (!typingMark_.isNull() &&
        (!typingMark_.atBlockStart() || typingMark_.block().text() != typingMarkText_)) {
        clearTypingMark();
    }
}

bool ProgramEditor::showGutterToolTip(const QHelpEvent& event) {
    const QTextBlock typingBlock = typingMarkBlock();
    if (!typingBlock.isValid()) {
        return false;
    }
    const QRectF rect = blockBoundingGeometry(typingBlock).translated(contentOffset());
    // Gutter and viewport share the same top, so the block's viewport geometry can be compared
    // with the pointer's height in the gutter.
    if (event.pos().y() < rect.top() || event.pos().y() >= rect.bottom()) {
        return false;
    }
    QToolTip::showText(event.globalPos(), plainToolTip(typingMarkMessage_), gutter_);
    return true;
}

bool ProgramEditor::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && markedBlock_.isValid()) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The event's position is in the editor's frame, while the viewport starts after the
        // gutter margin. It is mapped before asking which block lies under it.
        const QPoint inViewport = viewport()->mapFrom(this, help->pos());
        if (cursorForPosition(inViewport).block() == markedBlock_) {
            QToolTip::showText(help->globalPos(), plainToolTip(markMessage_), this);
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void ProgramEditor::paintEvent(QPaintEvent* event) {
    // The base paint comes first, so the tab arrows are drawn over the text.
    QPlainTextEdit::paintEvent(event);
    const qreal bottom = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF rect = blockBoundingGeometry(block).translated(contentOffset());
        if (rect.top() > bottom) {
            break;
        }
        // Lines without a tab need no layout lookups at all.
        if (block.isVisible() && block.text().contains(QLatin1Char('\t'))) {
            drawTabMarks(block, rect);
        }
    }
}

void ProgramEditor::drawTabMarks(const QTextBlock& block, const QRectF& blockRect) {
    QPainter painter(viewport());
    const QString text = block.text();
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\t')) {
            continue;
        }
        // A wrapped block has several lines; each tab is placed on the one that holds it.
        const QTextLine line = layout->lineForTextPosition(i);
        if (!line.isValid()) {
            continue;
        }
        // The x of the tab's position and of the next position give the tab's drawn span, so the
        // arrow fills exactly its width.
        const qreal left = line.cursorToX(i);
        const qreal right = line.cursorToX(i + 1);
        const QRectF room(blockRect.left() + left, blockRect.top() + line.y(), right - left, line.height());
        drawTabMark(painter, room);
    }
}

} // namespace kuzbrik
