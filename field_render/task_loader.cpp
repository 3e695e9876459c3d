#include "field_render/task_loader.h"

#include "field/field_file.h"
#include "field/field_ops.h"
#include "field/task_files.h"
#include "field_render/jpeg.h"
#include "text/file_limits.h"
#include "text/lines.h"
#include "text/textfile.h"

#include <QPainter>
#include <optional>

namespace kuzbrik {

namespace {

constexpr const char* kTaskFolder = "usl";

// Everything read from the task's files, waiting to be committed.
struct TaskParts {
    QImage background;
    QImage picture;
    FieldFile field;
    std::vector<std::string> statement;
};

struct TaskFileNames {
    std::string folder; // full path of the usl folder
    std::string taskName;

    std::string displayName(const std::string& extension) const {
        return std::string(kTaskFolder) + "/" + taskName + extension;
    }
    std::optional<std::string> find(const std::string& extension) const {
        return findFileIgnoringCase(folder, taskName + extension);
    }
};

std::string notFound(const std::string& displayName) {
    return "файл " + displayName + " не найден";
}

// Each reader gives its file's contents or the problem with the file.
Result<QImage> readPicture(const TaskFileNames& names, const std::string& extension) {
    const std::string display = names.displayName(extension);
    const auto path = names.find(extension);
    if (!path) {
        return Result<QImage>::failure(notFound(display));
    }
    return decodeJpegFile(*path, display);
}

Result<FieldFile> readField(const TaskFileNames& names) {
    const std::string display = names.displayName(".kzb");
    const auto path = names.find(".kzb");
    if (!path) {
        return Result<FieldFile>::failure(notFound(display));
    }
    return readFieldFile(*path, display);
}

Result<std::vector<std::string>> readStatement(const TaskFileNames& names) {
    const std::string display = names.displayName(".usl");
    const auto path = names.find(".usl");
    if (!path) {
        return Result<std::vector<std::string>>::failure(notFound(display));
    }
    const FileResult file = readTextFile(*path, kMaxReadingFileBytes);
    if (!file.ok()) {
        return Result<std::vector<std::string>>::failure(describeReadFailure(display, file.error()));
    }
    return splitLines(file.value());
}

// Moves a good part into place; keeps the first problem.
template <typename T> bool take(Result<T> read, T& part, std::string& error) {
    if (!read.ok()) {
        error = read.error();
        return false;
    }
    part = std::move(read).value();
    return true;
}

// Reads the four files in the order the task uses them; stops at the first problem.
Status readTaskParts(const TaskFileNames& names, TaskParts& parts) {
    std::string error;
    const bool read = take(readPicture(names, ".bgd"), parts.background, error) &&
                      take(readPicture(names, ".pic"), parts.picture, error) &&
                      take(readField(names), parts.field, error) &&
                      take(readStatement(names), parts.statement, error);
    return read ? Status(Done{}) : Status::failure(error);
}

// Draws the new background unscaled over the old one, so that a smaller picture leaves the old
// pixels visible to its right and below, and a larger one is cut off.
void drawBackground(QImage& background, const QImage& picture) {
    if (background.size() != QSize(kFieldPixels, kFieldPixels)) {
        background = QImage(kFieldPixels, kFieldPixels, QImage::Format_RGB32);
        background.fill(Qt::white);
    }
    QPainter painter(&background);
    painter.drawImage(0, 0, picture);
}

void commit(TaskParts& parts, const std::string& taskName, Board& board, TaskAssets& assets) {
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            board.taskPole[x][y] = parts.field.cells[x][y];
        }
    }
    board.startCount = parts.field.startCount;
    assets.name = taskName;
    assets.statement = std::move(parts.statement);
    drawBackground(assets.background, parts.background);
    assets.picture = std::move(parts.picture);
    resetField(board);
}

} // namespace

Result<LoadedTask> loadTask(const std::string& dataDir, const std::string& taskName, Board& board,
                            TaskAssets& assets) {
    const std::string lead = "Не удалось загрузить задачу: ";
    const auto folder = findFileIgnoringCase(dataDir, kTaskFolder);
    if (!folder) {
        return Result<LoadedTask>::failure(lead + "не найдена папка " + kTaskFolder);
    }
    TaskParts parts;
    if (const Status read = readTaskParts({*folder, taskName}, parts); !read.ok()) {
        return Result<LoadedTask>::failure(lead + read.error());
    }
    const bool oldFormat = parts.field.oldFormat;
    commit(parts, taskName, board, assets);
    return LoadedTask{oldFormat};
}

} // namespace kuzbrik
