#include "ui/editor/program_highlighter.h"

#include "lang/highlight.h"
#include "ui/editor/program_colours.h"

namespace kuzbrik {
namespace {

constexpr int kCommentOpen = 1;

} // namespace

ProgramHighlighter::ProgramHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void ProgramHighlighter::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        rehighlight();
    }
}

void ProgramHighlighter::highlightBlock(const QString& text) {
    bool inComment = previousBlockState() == kCommentOpen;
    const std::vector<HighlightSpan> spans = highlightLine(text.toStdString(), inComment);
    setCurrentBlockState(inComment ? kCommentOpen : 0);
    if (!enabled_) {
        return;
    }
    for (const HighlightSpan& span : spans) {
        setFormat(span.start, span.length, highlightFormat(span.kind));
    }
}

} // namespace kuzbrik
