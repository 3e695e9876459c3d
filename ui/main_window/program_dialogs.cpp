#include "ui/main_window/program_dialogs.h"

#include "files/folder_access.h"
#include "files/paths.h"
#include "files/user_folders.h"

#include <QDir>
#include <QFile>

namespace kuzbrik {
namespace {

const QString kFilter = QStringLiteral("Программы (*.prg)");

QString folderOfPrograms(const std::string& dataDir) {
    return QFile::decodeName(QByteArray::fromStdString(programsFolder(dataDir)));
}

} // namespace

FileDialogSettings openProgramDialog(const std::string& dataDir) {
    return {QStringLiteral("Загрузка программы"), folderOfPrograms(dataDir), kFilter};
}

// A class folder open to pupils only for reading cannot keep their programs: the dialog starts where
// the program can be saved, the pupil's own working folder or else the home folder.
FileDialogSettings saveProgramDialog(const std::string& dataDir) {
    const std::string folder = programSaveFolder(dataDir, userDataFolder(), QDir::homePath().toStdString());
    return {QStringLiteral("Сохранение программы"), QFile::decodeName(QByteArray::fromStdString(folder)),
            kFilter};
}

} // namespace kuzbrik
