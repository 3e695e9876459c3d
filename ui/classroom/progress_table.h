// The class's table as the teacher sees it: a row per pupil, a column per task and the solved total;
// each cell the mark in its colour, the time of the last hand-in, and in its tooltip the hints.
#pragma once

#include "classroom/class_report.h"
#include "ui/common/mark_colours.h"

#include <QColor>
#include <QString>

#include <string>
#include <vector>

class QTableWidget;

namespace kuzbrik {

enum class PupilOrder {
    ByName,     // the shown names in alphabetical order
    ByProgress, // most tasks solved first, then most variants solved, then most handed in, then by name
};

// The row's item in the pupil column keeps the login under this role.
inline constexpr int kLoginRole = Qt::UserRole + 1;

// The name a pupil is shown by: the typed name, else the login.
QString pupilName(const classroom::Pupil& pupil);

// The rows of the report in the order asked.
std::vector<const classroom::ReportRow*> orderedRows(const classroom::ClassReport& report, PupilOrder order);

// A hand-in's UTC time as local time: "09:41" today, "14.12 09:41" on another day.
QString shortHandInTime(const std::string& utc);
// The full local date and time, "15.12.2026 09:41:07".
QString fullHandInTime(const std::string& utc);

QString cellText(const classroom::ReportCell& cell);
QString cellToolTip(const classroom::ReportCell& cell);

// Fills the table with the report: the pupil column, a column per task, the total. The current cell
// stays on the same pupil and task.
void fillProgressTable(QTableWidget& table, const classroom::ClassReport& report, PupilOrder order);

// The login of the pupil in a row of the table; empty for none.
std::string loginAt(const QTableWidget& table, int row);

} // namespace kuzbrik
