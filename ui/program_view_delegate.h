// Draws the program view's lines: the text in the view's own colours, tabs as faint arrows at the
// same tab stops the editor uses.
#pragma once

#include <QStyledItemDelegate>

namespace kuzbrik {

class ProgramViewDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ProgramViewDelegate(qreal tabStop, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    qreal tabStop_;
};

} // namespace kuzbrik
