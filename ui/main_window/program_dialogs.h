// The settings of the program file dialogs: their titles, the one file-type filter and the folder
// they start in.
#pragma once

#include <QString>

#include <string>

namespace kuzbrik {

struct FileDialogSettings {
    QString title;
    QString folder;
    QString filter;
};

FileDialogSettings openProgramDialog(const std::string& dataDir);
FileDialogSettings saveProgramDialog(const std::string& dataDir);

} // namespace kuzbrik
