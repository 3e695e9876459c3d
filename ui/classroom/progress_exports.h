// The teacher's exports of the class's table: a CSV table and a printable HTML report, each written
// whole or not at all.
#pragma once

#include "classroom/class_report.h"

#include <QString>

class QWidget;

namespace kuzbrik {

// Asks for a file name (starting in `folder`) and writes the report there: «Сохранить таблицу (CSV)...»
// and «Сохранить отчёт (HTML)...». Gives the file written; empty when the teacher cancelled or the
// write failed (a message then names the file and the reason).
QString exportCsv(QWidget* parent, const QString& folder, const classroom::ClassReport& report);
QString exportHtml(QWidget* parent, const QString& folder, const classroom::ClassReport& report);

} // namespace kuzbrik
