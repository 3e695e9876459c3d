// The task list of the chooser: the field files of the task folder.
#pragma once

#include <QStringList>

#include <string>

namespace kuzbrik {

// The names of the files in the task folder (usl, matched ignoring case) that end in ".kzb" in any
// letter case, sorted without regard to case. Empty when the folder is missing.
QStringList taskFileNames(const std::string& dataDir);

// A file name without its last four characters (the extension ".kzb"): the task's name.
QString taskNameOf(const QString& fileName);

} // namespace kuzbrik
