/*
 * Builds the settings of the program open and save dialogs; the two differ only in title, with the
 * same programs folder and filter.
 */
#include "ui/program_dialogs.h"

#include "files/paths.h"

#include <QFile>

namespace kuzbrik {
namespace {

const QString kFilter = QStringLiteral("Программы (*.prg)");

// Turns the folder path from the file system's encoding into a QString.
QString folderOfPrograms(const std::string& dataDir) {
    return QFile::decodeName(QByteArray::fromStdString(programsFolder(dataDir)));
}

} // namespace

FileDialogSettings openProgramDialog(const std::string& dataDir) {
    return {QStringLiteral("Загрузка программы"), folderOfPrograms(dataDir), kFilter};
}

FileDialogSettings saveProgramDialog(const std::string& dataDir) {
    return {QStringLiteral("Сохранение программы"), folderOfPrograms(dataDir), kFilter};
}

} // namespace kuzbrik
