/*
 * Paints each row of a list view with its text split at tabs, so that each tab reaches the next
 * multiple of tabStop_ and shows a tab mark in its gap. The style draws the row's background and
 * selection with the text removed, then the pieces are drawn one after another in the text colour
 * for the row's state.
 */
#include "ui/program_view_delegate.h"

#include "ui/tab_marks.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace kuzbrik {

// A tab stop of zero or less falls back to 80, so the division when placing a tab never divides by
// zero.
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
    // The text is cleared so that drawControl paints only the background and selection, and the
    // loop below draws the text.
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget); // background and selection
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    // The painter's font and pen are saved here and restored at the end, so the settings for this
    // row do not carry over to later painting.
    painter->save();
    painter->setFont(item.font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetricsF metrics(item.font);
    qreal x = 0;
    int start = 0;
    while (start <= text.size()) {
        const int tab = text.indexOf(QLatin1Char('\t'), start);
        const QString piece = text.mid(start, tab < 0 ? -1 : tab - start);
        painter->drawText(QRectF(area.left() + x, area.top(), area.width() - x, area.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece);
        x += metrics.horizontalAdvance(piece);
        if (tab < 0) {
            break;
        }
        // For example, with a stop of 80, x = 30 gives 80 and x = 80 gives 160, so a tab always
        // moves forward to a later stop.
        const qreal next = (std::floor(x / tabStop_) + 1) * tabStop_;
        drawTabMark(*painter, QRectF(area.left() + x, area.top(), next - x, area.height()));
        x = next;
        start = tab + 1;
    }
    painter->restore();
}

} // namespace kuzbrik
