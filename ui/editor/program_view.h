// The program view: the lines of the program being run, one row each, shown over the editor during a
// run. The rows are read straight from the run's own lines; no row object is made per line, so that
// showing a program of a million lines costs little more than the run holds already.
#pragma once

#include "ui/main_window/shared_lines.h"

#include <QAbstractListModel>
#include <QListView>

#include <memory>
#include <string>
#include <vector>

namespace kuzbrik {

// The lines as rows of a list, read-only; a row's text is made only when the view asks for it.
class ProgramLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void setLines(SharedLines lines);
    const SharedLines& lines() const { return lines_; }

private:
    SharedLines lines_ = std::make_shared<const std::vector<std::string>>();
};

class ProgramView : public QListView {
    Q_OBJECT
public:
    explicit ProgramView(QWidget* parent = nullptr);

    int count() const;
    int currentRow() const;          // -1: none
    void setCurrentRow(int row);     // selects the row alone and makes it current; -1 clears both
    QString lineText(int row) const; // as shown: a very long line is cut
    const std::vector<std::string>& lines() const { return *model_->lines(); }
    const SharedLines& sharedLines() const { return model_->lines(); }
    void setLines(SharedLines lines);
    void clear();

private:
    ProgramLinesModel* model_;
};

} // namespace kuzbrik
