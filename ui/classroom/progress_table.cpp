// The class's table filled from a report: marks, colours, times, tooltips and the pupils' order.
#include "ui/classroom/progress_table.h"

#include "classroom/progress.h"

#include <QDateTime>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace kuzbrik {
namespace {

using classroom::ReportCell;
using classroom::ReportRow;
using classroom::TaskMark;

// Parses the stored ISO 8601 stamp and converts it to local time. A string that does not parse
// stays an invalid QDateTime, and both callers then show the raw text instead.
QDateTime localTime(const std::string& utc) {
    QDateTime time = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODate);
    return time.isValid() ? time.toLocalTime() : time;
}

// The share of variants solved over all tasks, to order pupils with the same number of tasks solved.
double solvedShare(const ReportRow& row) {
    // Adds up each task's fraction of variants passed. For example, cells of 3/4 and 1/2 give
    // 1.25. A task whose total is 0 adds nothing, so there is never a division by zero.
    double share = 0;
    for (const ReportCell& cell : row.cells) {
        if (cell.progress.total > 0) {
            share += static_cast<double>(cell.progress.passed) / static_cast<double>(cell.progress.total);
        }
    }
    return share;
}

// The number of tasks with any hand-in file, which is the third key of the progress order.
int handedIn(const ReportRow& row) {
    return static_cast<int>(std::count_if(row.cells.begin(), row.cells.end(),
                                          [](const ReportCell& cell) { return !cell.handInFile.empty(); }));
}

// Reuses the item already in the cell, so a refresh changes only its contents. A new item is
// enabled and selectable but, without ItemIsEditable, cannot be typed into.
QTableWidgetItem* itemAt(QTableWidget& table, int row, int column) {
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table.setItem(row, column, item);
    }
    return item;
}

void fillCell(QTableWidgetItem& item, const ReportCell& cell) {
    item.setText(cellText(cell));
    item.setToolTip(cellToolTip(cell));
    item.setForeground(markColour(cell.progress.mark));
    item.setBackground(markBackground(cell.progress.mark));
    item.setTextAlignment(Qt::AlignCenter);
}

// Column 0 is the pupil, whose login sits under kLoginRole so that loginAt can find the pupil
// again after the rows are reordered. Columns 1 to taskCount are the tasks, and taskCount + 1 is
// the total.
void fillRow(QTableWidget& table, int row, const ReportRow& pupil, std::size_t taskCount) {
    QTableWidgetItem* name = itemAt(table, row, 0);
    name->setText(pupilName(pupil.pupil));
    name->setData(kLoginRole, QString::fromStdString(pupil.pupil.login));
    name->setToolTip(QStringLiteral("Вход: %1").arg(QString::fromStdString(pupil.pupil.login)));
    for (std::size_t task = 0; task < taskCount; ++task) {
        QTableWidgetItem* item = itemAt(table, row, static_cast<int>(task) + 1);
        if (task < pupil.cells.size()) {
            fillCell(*item, pupil.cells[task]);
        } else {
            fillCell(*item, ReportCell{});
        }
    }
    QTableWidgetItem* total = itemAt(table, row, static_cast<int>(taskCount) + 1);
    // For example, "2 из 5" when the pupil solved 2 of 5 tasks.
    total->setText(QStringLiteral("%1 из %2").arg(pupil.solved).arg(taskCount));
    total->setTextAlignment(Qt::AlignCenter);
    total->setToolTip(
        QStringLiteral("Задач решено на всех вариантах: %1 из %2").arg(pupil.solved).arg(taskCount));
}

// Gives tasks + 2 labels, matching the column count that fillProgressTable sets.
QStringList headerLabels(const classroom::ClassReport& report) {
    QStringList labels{QStringLiteral("Ученик")};
    for (const std::string& task : report.tasks) {
        labels.push_back(QString::fromStdString(task));
    }
    labels.push_back(QStringLiteral("Решено"));
    return labels;
}

} // namespace

QString pupilName(const classroom::Pupil& pupil) {
    return QString::fromStdString(pupil.displayName.empty() ? pupil.login : pupil.displayName);
}

// The pointers point into report.rows, so they are valid only while that report lives unchanged.
std::vector<const ReportRow*> orderedRows(const classroom::ClassReport& report, PupilOrder order) {
    std::vector<const ReportRow*> rows;
    for (const ReportRow& row : report.rows) {
        rows.push_back(&row);
    }
    // Names compare the way the locale orders them, and equal names fall back to the login, so
    // pupils with the same name keep a fixed order.
    const auto byName = [](const ReportRow* a, const ReportRow* b) {
        const int names = QString::localeAwareCompare(pupilName(a->pupil), pupilName(b->pupil));
        return names != 0 ? names < 0 : a->pupil.login < b->pupil.login;
    };
    if (order == PupilOrder::ByName) {
        std::stable_sort(rows.begin(), rows.end(), byName);
    } else {
        // Pupil A with 3 solved comes before B with 2. With both at 3, shares of 3.5 and 3.25
        // decide. With equal shares, the one with more hand-ins comes first, then the name.
        std::stable_sort(rows.begin(), rows.end(), [&](const ReportRow* a, const ReportRow* b) {
            if (a->solved != b->solved) {
                return a->solved > b->solved;
            }
            const double shareA = solvedShare(*a);
            const double shareB = solvedShare(*b);
            if (shareA != shareB) {
                return shareA > shareB;
            }
            const int triedA = handedIn(*a);
            const int triedB = handedIn(*b);
            return triedA != triedB ? triedA > triedB : byName(a, b);
        });
    }
    return rows;
}

QString shortHandInTime(const std::string& utc) {
    const QDateTime time = localTime(utc);
    if (!time.isValid()) {
        return QString::fromStdString(utc);
    }
    // A hand-in from today shows only the time. Any other day adds the day and month.
    if (time.date() == QDate::currentDate()) {
        return time.toString(QStringLiteral("HH:mm"));
    }
    return time.toString(QStringLiteral("dd.MM HH:mm"));
}

QString fullHandInTime(const std::string& utc) {
    const QDateTime time = localTime(utc);
    return time.isValid() ? time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                          : QString::fromStdString(utc);
}

QString cellText(const ReportCell& cell) {
    const QString mark = QString::fromStdString(classroom::markSymbol(cell.progress));
    if (cell.handInFile.empty()) {
        return mark;
    }
    // Two lines, the mark and then the time, which is why the table's rows are two lines tall.
    return mark + QLatin1Char('\n') + shortHandInTime(cell.progress.time);
}

QString cellToolTip(const ReportCell& cell) {
    QStringList lines{QString::fromStdString(classroom::markWords(cell.progress))};
    // A cell without a hand-in has only the mark's words, because there is no time, no hints and
    // no program to open.
    if (cell.handInFile.empty()) {
        return lines.front();
    }
    lines.push_back(QStringLiteral("Сдана: %1").arg(fullHandInTime(cell.progress.time)));
    lines.push_back(QStringLiteral("Подсказок просмотрено: %1").arg(cell.progress.hintsWatched));
    if (!cell.reason.empty()) {
        lines.push_back(QString::fromStdString(cell.reason));
    }
    lines.push_back(QStringLiteral("Двойной щелчок или Enter открывает программу"));
    return lines.join(QLatin1Char('\n'));
}

std::string loginAt(const QTableWidget& table, int row) {
    const QTableWidgetItem* item = table.item(row, 0);
    // Row -1, as currentRow gives when no cell is current, or an empty row has no item and gives
    // an empty login.
    return item == nullptr ? std::string() : item->data(kLoginRole).toString().toStdString();
}

void fillProgressTable(QTableWidget& table, const classroom::ClassReport& report, PupilOrder order) {
    // The pupil and column are remembered before the refill, because reordering can move the pupil
    // to another row.
    const std::string currentLogin = loginAt(table, table.currentRow());
    const int currentColumn = table.currentColumn();
    const std::vector<const ReportRow*> rows = orderedRows(report, order);
    const int columns = static_cast<int>(report.tasks.size()) + 2;
    // Columns are resized only when the shape changes. Periodic refreshes of the same class then
    // keep the widths the teacher set.
    const bool reshaped = table.columnCount() != columns || table.rowCount() != static_cast<int>(rows.size());
    table.setColumnCount(columns);
    table.setRowCount(static_cast<int>(rows.size()));
    table.setHorizontalHeaderLabels(headerLabels(report));
    int currentRow = -1;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        fillRow(table, static_cast<int>(row), *rows[row], report.tasks.size());
        if (rows[row]->pupil.login == currentLogin) {
            currentRow = static_cast<int>(row);
        }
    }
    if (reshaped) {
        table.resizeColumnsToContents();
    }
    // The current cell is restored only if one existed and that pupil is still in the report.
    if (currentRow >= 0 && currentColumn >= 0) {
        table.setCurrentCell(currentRow, currentColumn);
    }
}

} // namespace kuzbrik
