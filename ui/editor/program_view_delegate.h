// Draws the program view's lines as the editor shows them: line numbers in a gutter, the text in the
// view's colour with the editor's highlighting, tabs as faint arrows at the editor's tab stops.
#pragma once

#include "ui/editor/program_view.h"

#include <QFont>
#include <QString>
#include <QStyledItemDelegate>

#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

class ProgramViewDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ProgramViewDelegate(qreal tabStop, QObject* parent);

    void setGutterWidth(int width) { gutterWidth_ = width; }
    void setHighlighting(bool on) { highlighting_ = on; }
    bool highlighting() const { return highlighting_; }
    // The high-contrast view's darker colours for the words and the line numbers.
    void setStrongColours(bool strong) { strongColours_ = strong; }
    qreal tabStop() const { return tabStop_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Every row is one line high and as wide as the widest line, whichever row is asked: the view
    // lays its rows out without measuring each (it is set to uniform item sizes).
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The lines the view shows now: whether each starts inside a comment, and the width of the text
    // of the widest in the font it was measured in.
    void setLines(std::vector<bool> commentOpen, int widestText, const QFont& measuredIn);
    const QFont& measuredIn() const { return measuredIn_; }

private:
    void paintGutter(QPainter* painter, const QRect& row, int line) const;
    qreal paintText(QPainter* painter, const QRectF& area, const QString& text, qreal x, const QColor& plain,
                    bool selected, const QModelIndex& index) const;

    qreal tabStop_;
    int gutterWidth_ = 0;
    bool highlighting_ = true;
    bool strongColours_ = false;
    std::vector<bool> commentOpen_;
    int widestText_ = 0;
    QFont measuredIn_;
};

// The most characters of one line the view shows; a longer line is cut and ends with "…". Laying out
// a line of megabytes to size its row froze the window, and nobody reads that far to the right.
inline constexpr int kMaxShownLineLength = 2000;

// A line as the view shows it: the line itself, or its first kMaxShownLineLength characters and "…".
QString shownLine(const std::string& line);

// Whether a "{" comment is open at the end of the line when one is (or is not) open at its start, as
// highlightLine finds it.
bool commentOpenAfter(std::string_view line, bool inComment);

// Fills the view with the lines, each with the comment state its highlighting starts in, in one
// go: a million lines take a moment, not minutes. The view shares the lines it is given and keeps them
// whole; only what is shown is cut.
void fillProgramView(ProgramView* view, SharedLines lines);
void fillProgramView(ProgramView* view, const std::vector<std::string>& lines);

} // namespace kuzbrik
