// kuzbrik-render, the render command of kuzbrik-cli: draws a task's board the way the window shows it and
// writes it as PNG.
#include "cli/commands.h"

#include "cli/arguments.h"
#include "field/field_ops.h"
#include "field/random.h"
#include "field_render/canvas.h"
#include "field_render/goal_overlay.h"
#include "field_render/showpole.h"
#include "field_render/sprites.h"
#include "field_render/task_loader.h"
#include "text/file_set.h"
#include "text/textfile.h"
#include "verify/goal_file.h"

#include <QBuffer>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>

namespace kuzbrik::cli {

namespace {

struct RenderRequest {
    std::string dataDir;
    std::string task;
    std::string out;
    std::optional<std::uint64_t> seed;
    bool goal = false; // draw the task's goal over the board
};

Result<RenderRequest> readRequest(const std::vector<std::string>& args) {
    const Result<ParsedArguments> read =
        parseArguments(args, {"--data", "--task", "--seed", "--out"}, {"--goal"});
    if (!read.ok()) {
        return Result<RenderRequest>::failure(read.error());
    }
    const ParsedArguments& parsed = read.value();
    if (!parsed.positional.empty() || !parsed.options.count("--data") || !parsed.options.count("--task") ||
        !parsed.options.count("--out")) {
        return Result<RenderRequest>::failure(
            "команде render нужны --data ПАПКА, --task ЗАДАЧА и --out ФАЙЛ.png");
    }
    RenderRequest request{parsed.options.at("--data"), parsed.options.at("--task"),
                          parsed.options.at("--out"), std::nullopt, parsed.flags.count("--goal") > 0};
    if (parsed.options.count("--seed")) {
        const auto seed = parseInteger(parsed.options.at("--seed"), 0, std::numeric_limits<long long>::max());
        if (!seed) {
            return Result<RenderRequest>::failure("после --seed нужно целое неотрицательное число");
        }
        request.seed = static_cast<std::uint64_t>(*seed);
    }
    return request;
}

// The board after loading the task, reset or instantiated; the background in `assets`.
Status prepareBoard(const RenderRequest& request, Board& board, TaskAssets& assets) {
    startupField(board);
    const Result<QImage> grid = loadGridPicture(request.dataDir);
    if (!grid.ok()) {
        return Status::failure(grid.error());
    }
    assets.background = grid.value();
    const Result<LoadedTask> load = loadTask(request.dataDir, request.task, board, assets);
    if (!load.ok()) {
        return Status::failure(load.error());
    }
    if (request.seed) {
        Random random(*request.seed);
        instantiateField(board, random);
    }
    return Done{};
}

Status writePng(const QImage& picture, const std::string& path) {
    // Without this check a missing folder would be reported as a missing file.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        return Status::failure("Не удалось записать файл " + path + ": папка " + folder.string() +
                               " не найдена");
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        return Status::failure("Не удалось записать файл " + path + ": рисунок не сохраняется в PNG");
    }
    return writeFileAtomic(path, std::string_view(bytes.constData(), bytes.size()));
}

// The task's goal, faintly, as the window shows it before a run. A task without a goal file, or with
// one that cannot be used, is an error: the picture would not show what was asked for.
Status drawGoal(const RenderRequest& request, const Board& board, const Sprites& sprites, QImage& fieldPic) {
    const GoalFile goal = loadTaskGoal(request.dataDir, request.task);
    if (!goal.exists) {
        return Status::failure("у задачи " + request.task + " нет цели: файл usl/" + request.task +
                               ".goal не найден");
    }
    if (!goal.goal) {
        std::string errors;
        for (const std::string& error : goal.errors) {
            errors += (errors.empty() ? "" : "\n") + error;
        }
        return Status::failure(errors);
    }
    GoalOverlay overlay;
    overlay.starts = boardStartPlaces(board);
    overlay.board = &board;
    drawGoalOverlay(fieldPic, *goal.goal, sprites, overlay);
    return Done{};
}

int render(const RenderRequest& request) {
    const Result<Sprites> sprites = loadSprites(request.dataDir);
    if (!sprites.ok()) {
        return usageError(sprites.error());
    }
    Board board;
    TaskAssets assets;
    if (const Status prepared = prepareBoard(request, board, assets); !prepared.ok()) {
        return usageError(prepared.error());
    }
    QImage fieldPic;
    showpole(fieldPic, board, board.heading, assets.background, sprites.value());
    if (request.goal) {
        if (const Status drawn = drawGoal(request, board, sprites.value(), fieldPic); !drawn.ok()) {
            return usageError(drawn.error());
        }
    }
    if (const Status written = writePng(fieldPic, request.out); !written.ok()) {
        return usageError(written.error());
    }
    return kExitOk;
}

// Qt's own notices (such as a missing runtime folder) are noise on a tool's stderr.
void dropQtNotices(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

} // namespace

int renderCommand(const std::vector<std::string>& args) {
    const Result<RenderRequest> request = readRequest(args);
    if (!request.ok()) {
        return usageError(request.error());
    }
    // A task save killed mid-way is finished or undone before the folder is read.
    if (const Status recovered = recoverFileSets(request.value().dataDir); !recovered.ok()) {
        printError(recovered.error());
    }
    // Text on the board needs the application's fonts; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(dropQtNotices);
    int argc = 1;
    char name[] = "kuzbrik-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    registerFontSubstitutions();
    return render(request.value());
}

} // namespace kuzbrik::cli
