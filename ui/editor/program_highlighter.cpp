/*
 * A QSyntaxHighlighter that keeps two bits in each block's user state: whether a brace comment is
 * open at the block's end, and whether the block was left plain. Only blocks inside a window set
 * by showLines are coloured. Other blocks, or all blocks when colouring is off, still get their
 * comment state, so the blocks after them start right. showLines later rehighlights the plain
 * blocks inside its window.
 */
#include "ui/editor/program_highlighter.h"

#include "lang/highlight.h"
#include "ui/editor/program_colours.h"

#include <QTextBlock>

#include <algorithm>

namespace kuzbrik {
namespace {

// Bits of the block state. A block never highlighted has state -1, so every reader checks for a
// negative value first.
constexpr int kCommentOpen = 1;
constexpr int kLeftPlain = 2;

// Whether a "{" comment is open at the line's end. A line without the brace that would change the
// state keeps it, which is most lines and needs no look at the words.
bool commentOpenAfter(const QString& text, bool inComment) {
    // The tokeniser runs only on a line holding the brace that could flip the state.
    if (!text.contains(inComment ? QLatin1Char('}') : QLatin1Char('{'))) {
        return inComment;
    }
    // The spans are discarded; only the comment state that highlightLine leaves in inComment is
    // kept.
    highlightLine(text.toStdString(), inComment);
    return inComment;
}

} // namespace

ProgramHighlighter::ProgramHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void ProgramHighlighter::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        rehighlight();
    }
}

void ProgramHighlighter::setStrongColours(bool strong) {
    if (strong_ != strong) {
        strong_ = strong;
        if (enabled_) {
            rehighlight();
        }
    }
}

bool ProgramHighlighter::leftPlain(const QTextBlock& block) {
    return block.userState() >= 0 && (block.userState() & kLeftPlain) != 0;
}

void ProgramHighlighter::showLines(int first, int last) {
    firstColoured_ = std::max(0, first - kMarginLines);
    // The margin is not added when the sum would overflow int, as for the default last of INT_MAX.
    lastColoured_ = last > std::numeric_limits<int>::max() - kMarginLines ? last : last + kMarginLines;
    if (!enabled_ || document() == nullptr) {
        return;
    }
    for (QTextBlock block = document()->findBlockByNumber(firstColoured_);
         block.isValid() && block.blockNumber() <= lastColoured_; block = block.next()) {
        // Only blocks marked plain are redone, so scrolling over lines already coloured costs no
        // rehighlighting.
        if (leftPlain(block)) {
            rehighlightBlock(block);
        }
    }
}

void ProgramHighlighter::highlightBlock(const QString& text) {
    const int previous = previousBlockState();
    bool inComment = previous >= 0 && (previous & kCommentOpen) != 0;
    if (!enabled_) {
        // No formats and no left-plain bit: turning colouring on calls rehighlight for the whole
        // document.
        setCurrentBlockState(commentOpenAfter(text, inComment) ? kCommentOpen : 0);
        return;
    }
    const int line = currentBlock().blockNumber();
    if (line < firstColoured_ || line > lastColoured_) {
        setCurrentBlockState((commentOpenAfter(text, inComment) ? kCommentOpen : 0) | kLeftPlain);
        return;
    }
    const std::vector<HighlightSpan> spans = highlightLine(text.toStdString(), inComment);
    setCurrentBlockState(inComment ? kCommentOpen : 0);
    for (const HighlightSpan& span : spans) {
        setFormat(span.start, span.length, highlightFormat(span.kind, strong_));
    }
}

} // namespace kuzbrik
