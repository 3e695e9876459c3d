// Draws the program view's lines as the editor shows them: line numbers in a gutter, the text in the
// view's colour with the editor's highlighting, tabs as faint arrows at the editor's tab stops.
#pragma once

#include <QStyledItemDelegate>

#include <string>
#include <vector>

class QListWidget;

namespace kuzbrik {

class ProgramViewDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ProgramViewDelegate(qreal tabStop, QObject* parent);

    void setGutterWidth(int width) { gutterWidth_ = width; }
    void setHighlighting(bool on) { highlighting_ = on; }
    bool highlighting() const { return highlighting_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    void paintGutter(QPainter* painter, const QRect& row, int line) const;
    qreal paintText(QPainter* painter, const QRectF& area, const QString& text, qreal x, const QColor& plain,
                    bool selected, const QModelIndex& index) const;

    qreal tabStop_;
    int gutterWidth_ = 0;
    bool highlighting_ = true;
};

// Fills the view with the lines, each with the comment state its highlighting starts in.
void fillProgramView(QListWidget* view, const std::vector<std::string>& lines);

} // namespace kuzbrik
