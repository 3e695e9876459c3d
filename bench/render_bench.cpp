// The board is redrawn whole for every animation frame, so a full showpole is measured against
// the least any redraw must do: copying a 280 x 280 picture. The larger drawings for scaled screens
// are measured against the 280-pixel one and as a percentage of a 60 Hz frame. Qt converts and scales
// large pictures on helper threads, so each drawing is timed by the CPU time of the whole process.
#include "field_render/canvas.h"
#include "field_render/goal_overlay.h"
#include "field_render/showpole.h"
#include "ratios.h"

#include <QGuiApplication>
#include <algorithm>

namespace {

using namespace kuzbrik;

QImage solidPicture(QRgb colour) {
    QImage image(280, 280, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

Sprites plainSprites() {
    Sprites sprites;
    for (QImage& image : sprites.images) {
        image = QImage(35, 35, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int i = 5; i < 30; ++i) {
            image.setPixel(i, i, qRgb(120, 60, 200));
            image.setPixel(34 - i, i, qRgb(120, 60, 200));
        }
    }
    return sprites;
}

// A busy task board: walls, hidden cells, cubes of every kind, lettered cubes and unknown colours.
Board busyBoard() {
    const char* rows[kFieldSize] = {"70005007", "01230000", "78880456", "00900000",
                                    "70505007", "00006000", "09001200", "77700777"};
    Board board;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            TCell& cell = board.pole[x][y];
            cell.kind = char32_t(rows[y - 1][x - 1]);
            cell.letter = "К";
            cell.colors = {0, 1, 2, 3, 4};
        }
    }
    board.posX = 4;
    board.posY = 6;
    return board;
}

void BM_CopyPicture(benchmark::State& state) {
    const QImage back = solidPicture(qRgb(240, 240, 250));
    QImage field = solidPicture(qRgb(0, 0, 0));
    for (auto _ : state) {
        for (int y = 0; y < back.height(); ++y) {
            const auto* from = back.constScanLine(y);
            std::copy(from, from + back.bytesPerLine(), field.scanLine(y));
        }
        benchmark::DoNotOptimize(field.constBits());
    }
}
BENCHMARK(BM_CopyPicture)->MeasureProcessCPUTime();

void BM_ShowpoleBusyBoard(benchmark::State& state) {
    const QImage back = solidPicture(qRgb(240, 240, 250));
    const Sprites sprites = plainSprites();
    const Board board = busyBoard();
    QImage field;
    for (auto _ : state) {
        showpole(field, board, 'r', back, sprites);
        benchmark::DoNotOptimize(field.constBits());
    }
}
BENCHMARK(BM_ShowpoleBusyBoard)->MeasureProcessCPUTime();

// A photograph-like background, as the tasks' JPEG pictures are.
QImage patternedPicture() {
    QImage image(280, 280, QImage::Format_RGB32);
    for (int y = 0; y < 280; ++y) {
        for (int x = 0; x < 280; ++x) {
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        }
    }
    return image;
}

void BM_ShowpoleBusyBoardAt(benchmark::State& state, double scale, bool colourMarks) {
    const QImage back = patternedPicture();
    const Sprites sprites = plainSprites();
    const Board board = busyBoard();
    const FieldDrawing drawing{scale, colourMarks};
    QImage field;
    for (auto _ : state) {
        showpole(field, board, 'r', back, sprites, drawing);
        benchmark::DoNotOptimize(field.constBits());
    }
}
// The scaled background is kept between redraws; this is the redraw after it changed (a new task),
// when it is scaled again.
void BM_ShowpoleBusyBoardNewBackground(benchmark::State& state) {
    const QImage backs[2] = {patternedPicture(), patternedPicture().mirrored()};
    const Sprites sprites = plainSprites();
    const Board board = busyBoard();
    QImage field;
    int frame = 0;
    for (auto _ : state) {
        showpole(field, board, 'r', backs[++frame % 2], sprites, FieldDrawing{2.0, true});
        benchmark::DoNotOptimize(field.constBits());
    }
}
BENCHMARK(BM_ShowpoleBusyBoardNewBackground)->MeasureProcessCPUTime();

BENCHMARK_CAPTURE(BM_ShowpoleBusyBoardAt, scale1, 1.0, false)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ShowpoleBusyBoardAt, scale1_marks, 1.0, true)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ShowpoleBusyBoardAt, scale1_5, 1.5, false)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ShowpoleBusyBoardAt, scale2, 2.0, false)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ShowpoleBusyBoardAt, scale2_marks, 2.0, true)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ShowpoleBusyBoardAt, scale3_marks, 3.0, true)->MeasureProcessCPUTime();

// A goal with one condition of every kind, as a long task's might be.
Goal busyGoal() {
    Goal goal;
    Condition at;
    at.type = ConditionType::ExecutorAt;
    at.place = {8, 1};
    Condition start;
    start.type = ConditionType::ExecutorAtStart;
    Condition cell;
    cell.type = ConditionType::CellHolds;
    cell.place = {4, 4};
    cell.kinds = {CellKind::Red};
    Condition area;
    area.type = ConditionType::AreaCount;
    area.area = Area{AreaShape::Row, {1, 3}, {8, 3}};
    area.count = 2;
    area.kinds = {CellKind::Gray};
    Condition word;
    word.type = ConditionType::Word;
    word.place = {3, 8};
    word.letters = {"К", "О", "Т"};
    goal.conditions = {at, start, cell, area, word};
    return goal;
}

// Every frame of a run on a task with a goal draws the goal over the board: measured against the
// board alone at the same scale.
void BM_ShowpoleWithGoalAt(benchmark::State& state, double scale) {
    const QImage back = patternedPicture();
    const Sprites sprites = plainSprites();
    const Board board = busyBoard();
    const Goal goal = busyGoal();
    GoalOverlay overlay;
    overlay.scale = scale;
    overlay.starts = {{2, 2}};
    QImage field;
    for (auto _ : state) {
        showpole(field, board, 'r', back, sprites, FieldDrawing{scale});
        drawGoalOverlay(field, goal, sprites, overlay);
        benchmark::DoNotOptimize(field.constBits());
    }
}
BENCHMARK_CAPTURE(BM_ShowpoleWithGoalAt, scale1, 1.0)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ShowpoleWithGoalAt, scale2, 2.0)->MeasureProcessCPUTime();

void BM_ShowpoleEmptyBoard(benchmark::State& state) {
    const QImage back = solidPicture(qRgb(240, 240, 250));
    const Sprites sprites = plainSprites();
    Board board = busyBoard();
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            board.pole[x][y].kind = kFree;
        }
    }
    QImage field;
    for (auto _ : state) {
        showpole(field, board, 'u', back, sprites);
        benchmark::DoNotOptimize(field.constBits());
    }
}
BENCHMARK(BM_ShowpoleEmptyBoard)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    registerFontSubstitutions();
    const std::string scaled = "BM_ShowpoleBusyBoardAt/";
    return kuzbrik::bench::runWithRatios(argc, argv,
                                         {{"BM_ShowpoleBusyBoard", "BM_CopyPicture"},
                                          {"BM_ShowpoleEmptyBoard", "BM_CopyPicture"},
                                          {scaled + "scale1_marks", scaled + "scale1"},
                                          {scaled + "scale1_5", scaled + "scale1"},
                                          {scaled + "scale2", scaled + "scale1"},
                                          {scaled + "scale2_marks", scaled + "scale1"},
                                          {scaled + "scale3_marks", scaled + "scale1"},
                                          {"BM_ShowpoleBusyBoardNewBackground", scaled + "scale1"},
                                          {"BM_ShowpoleWithGoalAt/scale1", scaled + "scale1"},
                                          {"BM_ShowpoleWithGoalAt/scale2", scaled + "scale2"}},
                                         {scaled + "scale1", scaled + "scale1_5", scaled + "scale2",
                                          scaled + "scale2_marks", scaled + "scale3_marks",
                                          "BM_ShowpoleWithGoalAt/scale1", "BM_ShowpoleWithGoalAt/scale2"});
}
