#include "field/task_loader.h"

#include "field/field_file.h"
#include "field/field_ops.h"
#include "field/jpeg.h"
#include "field/task_files.h"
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

// Each reader returns an empty string on success or the problem with its file.
std::string readPicture(const TaskFileNames& names, const std::string& extension, QImage& image) {
    const std::string display = names.displayName(extension);
    const auto path = names.find(extension);
    if (!path) {
        return notFound(display);
    }
    JpegResult decoded = decodeJpegFile(*path, display);
    image = std::move(decoded.image);
    return decoded.error;
}

std::string readField(const TaskFileNames& names, FieldFile& field) {
    const std::string display = names.displayName(".kzb");
    const auto path = names.find(".kzb");
    if (!path) {
        return notFound(display);
    }
    FieldFileResult parsed = readFieldFile(*path, display);
    field = std::move(parsed.field);
    return parsed.error;
}

std::string readStatement(const TaskFileNames& names, std::vector<std::string>& statement) {
    const std::string display = names.displayName(".usl");
    const auto path = names.find(".usl");
    if (!path) {
        return notFound(display);
    }
    const FileResult file = readTextFile(*path, kMaxReadingFileBytes);
    if (!file.ok()) {
        return describeReadFailure(display, file.error());
    }
    statement = splitLines(file.value());
    return {};
}

// Reads the four files in the order the task uses them; stops at the first problem.
std::string readTaskParts(const TaskFileNames& names, TaskParts& parts) {
    std::string error = readPicture(names, ".bgd", parts.background);
    if (error.empty()) {
        error = readPicture(names, ".pic", parts.picture);
    }
    if (error.empty()) {
        error = readField(names, parts.field);
    }
    if (error.empty()) {
        error = readStatement(names, parts.statement);
    }
    return error;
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

TaskLoad loadTask(const std::string& dataDir, const std::string& taskName, Board& board, TaskAssets& assets) {
    const std::string lead = "Не удалось загрузить задачу: ";
    const auto folder = findFileIgnoringCase(dataDir, kTaskFolder);
    if (!folder) {
        return {false, false, lead + "не найдена папка " + kTaskFolder};
    }
    TaskParts parts;
    if (std::string error = readTaskParts({*folder, taskName}, parts); !error.empty()) {
        return {false, false, lead + error};
    }
    const bool oldFormat = parts.field.oldFormat;
    commit(parts, taskName, board, assets);
    return {true, oldFormat, {}};
}

} // namespace kuzbrik
