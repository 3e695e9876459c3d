/*
 * A list model that gives a shared vector of UTF-8 lines as rows and makes a row's QString only
 * when the view asks for it. A single-selection, read-only QListView sits over it. setLines swaps
 * the whole vector under a model reset.
 */
#include "ui/editor/program_view.h"

#include "ui/editor/program_view_delegate.h"

#include <QItemSelectionModel>

namespace kuzbrik {

int ProgramLinesModel::rowCount(const QModelIndex& parent) const {
    // Only the root has rows.
    return parent.isValid() ? 0 : static_cast<int>(lines_->size());
}

// A screen reader reads a blank line as such rather than as nothing.
QVariant ProgramLinesModel::data(const QModelIndex& index, int role) const {
    // Other roles, and rows past the end, give an empty QVariant.
    if ((role != Qt::DisplayRole && role != Qt::AccessibleTextRole) || !index.isValid() ||
        index.row() >= rowCount()) {
        return {};
    }
    // shownLine decodes only up to its cut, so the accessible text of a long line is the cut form
    // too.
    QString line = shownLine((*lines_)[static_cast<size_t>(index.row())]);
    if (role == Qt::AccessibleTextRole && line.trimmed().isEmpty()) {
        line = QStringLiteral("пустая строка");
    }
    return line;
}

void ProgramLinesModel::setLines(SharedLines lines) {
    beginResetModel();
    // A null pointer becomes an empty vector, so lines_ is never null and rowCount can always
    // dereference it.
    lines_ = lines != nullptr ? std::move(lines) : std::make_shared<const std::vector<std::string>>();
    endResetModel();
}

ProgramView::ProgramView(QWidget* parent) : QListView(parent), model_(new ProgramLinesModel(this)) {
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int ProgramView::count() const {
    return model_->rowCount();
}

int ProgramView::currentRow() const {
    return currentIndex().row();
}

void ProgramView::setCurrentRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    // An invalid index, such as row -1 or a row past the end, clears both the selection and the
    // current index.
    selectionModel()->setCurrentIndex(index, index.isValid() ? QItemSelectionModel::ClearAndSelect
                                                             : QItemSelectionModel::Clear);
}

QString ProgramView::lineText(int row) const {
    // Read through data(), so the text is the cut, shown form.
    return model_->index(row, 0).data().toString();
}

void ProgramView::setLines(SharedLines lines) {
    model_->setLines(std::move(lines));
}

void ProgramView::clear() {
    model_->setLines(nullptr);
}

} // namespace kuzbrik
