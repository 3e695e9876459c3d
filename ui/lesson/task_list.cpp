/*
 * Lists the task folder's field files as names, and turns a file name into a task name.
 */
#include "ui/lesson/task_list.h"

#include "files/paths.h"

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kuzbrik {

QStringList taskFileNames(const std::string& dataDir) {
    QStringList names;
    const std::optional<std::string> folder = findIgnoringCase(dataDir, "usl");
    if (!folder) {
        return names;
    }
    std::error_code ec;
    // The error_code overloads end the loop on a read error instead of throwing. Names gathered so
    // far are still returned.
    for (std::filesystem::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
        if (name.endsWith(QStringLiteral(".kzb"), Qt::CaseInsensitive) && it->is_regular_file(ec)) {
            names.push_back(name);
        }
    }
    // Names equal but for case keep one fixed order, so the list does not depend on the folder's.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

QString taskNameOf(const QString& fileName) {
    // "Level1.kzb" gives "Level1".
    return fileName.left(fileName.size() - 4);
}

} // namespace kuzbrik
