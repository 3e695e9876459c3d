// The class's table saved as CSV and as a printable HTML report.
#include "ui/classroom/progress_exports.h"

#include "text/textfile.h"
#include "ui/common/dialogs.h"

#include <QFileInfo>

namespace kuzbrik {
namespace {

// The name offered first: the class's title, else «успеваемость», in the class folder.
QString suggestedPath(const QString& folder, const classroom::ClassReport& report, const QString& extension) {
    QString name = QString::fromStdString(report.title).trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name.isEmpty()) {
        name = QStringLiteral("успеваемость");
    }
    return folder + QLatin1Char('/') + name + extension;
}

QString writeExport(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter,
                    const QString& extension, const std::string& bytes) {
    QString path = dialogs::saveFileName(parent, caption, suggested, filter);
    if (path.isEmpty()) {
        return {};
    }
    // A name typed without its extension gets it, so that the file opens in the right program.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += extension;
    }
    const Status written = writeFileAtomic(path.toStdString(), bytes);
    if (!written.ok()) {
        dialogs::message(parent, QString::fromStdString(written.error()));
        return {};
    }
    return path;
}

} // namespace

QString exportCsv(QWidget* parent, const QString& folder, const classroom::ClassReport& report) {
    const QString extension = QStringLiteral(".csv");
    return writeExport(parent, QStringLiteral("Сохранить таблицу (CSV)"),
                       suggestedPath(folder, report, extension), QStringLiteral("Таблица CSV (*.csv)"),
                       extension, classroom::reportCsv(report, true));
}

QString exportHtml(QWidget* parent, const QString& folder, const classroom::ClassReport& report) {
    const QString extension = QStringLiteral(".html");
    return writeExport(
        parent, QStringLiteral("Сохранить отчёт (HTML)"), suggestedPath(folder, report, extension),
        QStringLiteral("Страница HTML (*.html *.htm)"), extension, classroom::reportHtml(report));
}

} // namespace kuzbrik
