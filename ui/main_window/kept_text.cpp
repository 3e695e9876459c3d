/*
 * Reads back a kept program text and its task name, and moves that text aside. The text is cut
 * into pieces that each end after a line break, except perhaps the last, so they can be put into
 * the editor in turn; a missing file gives an empty text. Setting aside removes the task file and
 * renames the text to the backup path.
 */
#include "ui/main_window/kept_text.h"

#include "text/file_limits.h"
#include "text/textfile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace kuzbrik {
namespace {

// Large enough that a typical program goes in at once, small enough that one piece keeps the window
// busy only for a moment.
constexpr qsizetype kPieceChars = 64 * 1024;

bool isFile(const std::string& path) {
    // The error_code form makes a failed check count as no file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::vector<QString> cutIntoPieces(const QString& text, qsizetype pieceChars) {
    std::vector<QString> pieces;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.size();
        if (start + pieceChars < text.size()) {
            // The cut is at the first line break at or after start + pieceChars. For "ab\ncd\n"
            // with pieceChars 1 this gives "ab\n" and then "cd\n"; with no later break, the rest
            // is one piece.
            const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), start + pieceChars);
            end = lineEnd < 0 ? text.size() : lineEnd + 1;
        }
        pieces.push_back(text.mid(start, end - start));
        start = end;
    }
    return pieces;
}

Result<KeptText> readKeptText(const std::string& textPath, const std::string& taskPath) {
    KeptText kept;
    if (!isFile(textPath)) {
        return kept;
    }
    const FileResult text = readFileBytes(textPath, kMaxProgramFileBytes);
    if (!text.ok()) {
        return Result<KeptText>::failure(text.error());
    }
    kept.pieces = cutIntoPieces(QString::fromStdString(text.value()), kPieceChars);
    if (isFile(taskPath)) {
        const FileResult task = readFileBytes(taskPath, kMaxSettingsFileBytes);
        kept.task = task.ok() ? task.value() : std::string(); // the text comes back without its task
    }
    return kept;
}

Status keepAsBackup(const QString& textPath, const QString& taskPath, const QString& backupPath) {
    // The task file is removed before the rename, whatever the rename's result.
    QFile::remove(taskPath);
    const QByteArray from = QFile::encodeName(textPath);
    const QByteArray to = QFile::encodeName(backupPath);
    if (std::rename(from.constData(), to.constData()) != 0) {
        return Status::failure("Не удалось перенести файл " + from.toStdString() + " в " + to.toStdString() +
                               ": " + describeFileError(errno));
    }
    return Done{};
}

} // namespace kuzbrik
