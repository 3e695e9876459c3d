// Reading back the text an earlier start kept and never saved, and setting it aside when the pupil
// does not want it. Reading touches no window, so it can run off the window's thread.
#pragma once

#include "text/result.h"

#include <QString>

#include <string>
#include <vector>

namespace kuzbrik {

struct KeptText {
    std::vector<QString> pieces; // the text in pieces of whole lines, each put into the editor in turn
    std::string task;            // the task it was written for; empty when none was loaded
    bool empty() const { return pieces.empty(); }
};

// The kept text and its task's name. No file (or a folder in its place) is an empty text; a file
// over the size a program file may have is refused with a message naming the file and the limit.
Result<KeptText> readKeptText(const std::string& textPath, const std::string& taskPath);

// The text in pieces of about `pieceChars` characters each, cut after a line break.
std::vector<QString> cutIntoPieces(const QString& text, qsizetype pieceChars);

// Moves the kept text to the backup file, where it stays until the next start; its task is forgotten.
// Fails with a message naming the files.
Status keepAsBackup(const QString& textPath, const QString& taskPath, const QString& backupPath);

} // namespace kuzbrik
