#include "ui/editor/program_view_delegate.h"

#include "lang/highlight.h"
#include "text/utf8.h"
#include "ui/editor/program_colours.h"
#include "ui/editor/tab_marks.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace kuzbrik {
namespace {

// The colour of each UTF-16 unit of the text; the plain colour where nothing is highlighted.
std::vector<QColor> unitColours(const QString& text, bool inComment, const QColor& plain, bool strong) {
    std::vector<QColor> colours(static_cast<size_t>(text.size()), plain);
    for (const HighlightSpan& span : highlightLine(text.toStdString(), inComment)) {
        const QColor colour = highlightFormat(span.kind, strong).foreground().color();
        for (int i = span.start; i < span.start + span.length && i < text.size(); ++i) {
            colours[static_cast<size_t>(i)] = colour;
        }
    }
    return colours;
}

// The width of a shown line as the delegate draws it: each character's advance, tabs to the next stop.
// The advances are looked up once per character, so a million lines are measured in a moment; the
// kerning this leaves out changes a line by a pixel or two.
class LineMeasure {
public:
    LineMeasure(const QFont& font, qreal tabStop) : metrics_(font), tabStop_(tabStop) {}

    qreal width(const QString& text) {
        qreal x = 0;
        for (const QChar c : text) {
            x = step(x, c.unicode());
        }
        return x;
    }

    // The width of a line as shown, read from its UTF-8 bytes without making a string of it; a line
    // that is cut, or has characters beyond two UTF-16 units or broken bytes, is measured as shown.
    qreal width(const std::string& line) {
        if (line.size() > kMaxShownLineLength) {
            return width(shownLine(line));
        }
        qreal x = 0;
        for (std::size_t i = 0; i < line.size();) {
            const std::size_t length = utf8CharacterAt(line, i);
            if (length == 0 || length == 4) {
                return width(shownLine(line));
            }
            const char32_t unit = codePointOf(std::string_view(line).substr(i, length));
            x = step(x, static_cast<char16_t>(unit));
            i += length;
        }
        return x;
    }

private:
    qreal step(qreal x, char16_t unit) {
        return unit == u'\t' ? (std::floor(x / tabStop_) + 1) * tabStop_ : x + advance(unit);
    }

    qreal advance(char16_t unit) {
        qreal& known = advances_[unit];
        if (known < 0) {
            known = metrics_.horizontalAdvance(QChar(unit));
        }
        return known;
    }

    QFontMetricsF metrics_;
    qreal tabStop_;
    std::vector<qreal> advances_ = std::vector<qreal>(0x10000, -1); // by UTF-16 unit; -1: not yet known
};

} // namespace

// The highlighting's rule for comments without finding the line's words: "{" opens a comment
// anywhere outside one, and "}" closes it.
bool commentOpenAfter(std::string_view line, bool inComment) {
    for (const char c : line) {
        if (c == (inComment ? '}' : '{')) {
            inComment = !inComment;
        }
    }
    return inComment;
}

ProgramViewDelegate::ProgramViewDelegate(qreal tabStop, QObject* parent)
    : QStyledItemDelegate(parent), tabStop_(tabStop > 0 ? tabStop : 80) {}

void ProgramViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const QRect area =
        style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(2, 0, -2, 0);
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget); // background and selection

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    const QColor plain = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    painter->save();
    painter->setFont(item.font);
    paintGutter(painter, option.rect, index.row());
    const QRectF textArea(area.left() + gutterWidth_, area.top(), area.width() - gutterWidth_, area.height());
    paintText(painter, textArea, text, 0, plain, selected, index);
    painter->restore();
}

QSize ProgramViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem sample = option;
    initStyleOption(&sample, index);
    sample.text = QStringLiteral("Ag");
    const QWidget* widget = option.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const QSize oneLine = style->sizeFromContents(QStyle::CT_ItemViewItem, &sample, QSize(), widget);
    const int margins = oneLine.width() - sample.fontMetrics.horizontalAdvance(sample.text);
    return {gutterWidth_ + widestText_ + margins + 4, oneLine.height()}; // 4: the text's inset
}

void ProgramViewDelegate::setLines(std::vector<bool> commentOpen, int widestText, const QFont& measuredIn) {
    commentOpen_ = std::move(commentOpen);
    widestText_ = widestText;
    measuredIn_ = measuredIn;
}

void ProgramViewDelegate::paintGutter(QPainter* painter, const QRect& row, int line) const {
    if (gutterWidth_ <= 0) {
        return;
    }
    const QRect gutter(row.left(), row.top(), gutterWidth_, row.height());
    painter->fillRect(gutter, kGutterBackground);
    painter->setPen(gutterTextColour(strongColours_));
    painter->drawText(gutter.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
                      QString::number(line + 1));
}

// Draws the text piece by piece, a piece being a run of one colour between tabs; returns the end x.
qreal ProgramViewDelegate::paintText(QPainter* painter, const QRectF& area, const QString& text, qreal x,
                                     const QColor& plain, bool selected, const QModelIndex& index) const {
    const auto row = static_cast<std::size_t>(index.row());
    const bool inComment = row < commentOpen_.size() && commentOpen_[row];
    const std::vector<QColor> colours = highlighting_ && !selected
                                            ? unitColours(text, inComment, plain, strongColours_)
                                            : std::vector<QColor>(text.size(), plain);
    const QFontMetricsF metrics(painter->font());
    int start = 0;
    while (start < text.size()) {
        if (text[start] == QLatin1Char('\t')) {
            const qreal next = (std::floor(x / tabStop_) + 1) * tabStop_;
            drawTabMark(*painter, QRectF(area.left() + x, area.top(), next - x, area.height()));
            x = next;
            ++start;
            continue;
        }
        int end = start + 1;
        while (end < text.size() && text[end] != QLatin1Char('\t') &&
               colours[static_cast<size_t>(end)] == colours[static_cast<size_t>(start)]) {
            ++end;
        }
        const QString piece = text.mid(start, end - start);
        painter->setPen(colours[static_cast<size_t>(start)]);
        painter->drawText(
            QRectF(area.left() + x, area.top(), std::max<qreal>(0, area.width() - x), area.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece);
        x += metrics.horizontalAdvance(piece);
        start = end;
    }
    return x;
}

QString shownLine(const std::string& line) {
    // Only the bytes up to the cut are looked at and decoded, never the whole of a long line.
    std::size_t end = 0;
    int characters = 0;
    for (; end < line.size(); ++end) {
        if (!isUtf8Continuation(static_cast<unsigned char>(line[end])) &&
            characters++ == kMaxShownLineLength) {
            break;
        }
    }
    QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(end));
    return end == line.size() ? text : text + QChar(0x2026);
}

void fillProgramView(ProgramView* view, SharedLines lines) {
    if (lines == nullptr) {
        lines = std::make_shared<const std::vector<std::string>>();
    }
    auto* delegate = qobject_cast<ProgramViewDelegate*>(view->itemDelegate());
    if (lines == view->sharedLines() && delegate != nullptr && delegate->measuredIn() == view->font()) {
        // The same lines again, measured in this font: only the selection and the scrolling start anew.
        view->setCurrentRow(-1);
        view->scrollToTop();
        view->horizontalScrollBar()->setValue(0);
        return;
    }
    if (delegate != nullptr) {
        LineMeasure measure(view->font(), delegate->tabStop());
        std::vector<bool> commentOpen;
        commentOpen.reserve(lines->size());
        bool inComment = false;
        qreal widest = 0;
        for (const std::string& line : *lines) {
            widest = std::max(widest, measure.width(line));
            commentOpen.push_back(inComment);
            inComment = commentOpenAfter(line, inComment);
        }
        delegate->setLines(std::move(commentOpen), static_cast<int>(std::ceil(widest)) + 2, view->font());
    }
    view->setLines(std::move(lines));
}

void fillProgramView(ProgramView* view, const std::vector<std::string>& lines) {
    fillProgramView(view, std::make_shared<const std::vector<std::string>>(lines));
}

} // namespace kuzbrik
