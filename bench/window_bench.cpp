// The window's costs: building every window up to the first painted main window, against showing a
// bare window with a picture box; and one animation frame (showpole and showing the picture in the
// field box), against showing the unchanged picture alone and as a percentage of a 60 Hz frame. Qt
// may draw pictures on helper threads, so everything is timed by the CPU time of the whole process.
#include "field_render/canvas.h"
#include "ratios.h"
#include "ui/board/picture_box.h"
#include "ui/common/dialogs.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/application.h"

#include <QApplication>
#include <QMainWindow>

namespace {

void BM_StartToFirstPaintedMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        kuzbrik::Application environment(KUZBRIK_DATA_DIR);
        if (!environment.openMainWindow()) {
            state.SkipWithError("the main window did not start");
            return;
        }
        environment.windows().form1->repaint();
        QApplication::processEvents();
    }
}

// The least a start can cost: a main window holding a picture box with a field-sized picture,
// shown and painted once.
void BM_BareWindowToFirstPaint(benchmark::State& state) {
    QImage picture(280, 280, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (auto _ : state) {
        QMainWindow window;
        auto* box = new kuzbrik::PictureBox(&window);
        box->setImage(picture);
        window.setCentralWidget(box);
        window.show();
        window.repaint();
        QApplication::processEvents();
    }
}

// Opens the main window for a benchmark on it; nullptr (with the benchmark skipped) when it fails.
// The window is exposed only once its events are handled: until then a repaint paints nothing.
kuzbrik::TForm1* openMainWindow(kuzbrik::Application& environment, benchmark::State& state) {
    if (!environment.openMainWindow()) {
        state.SkipWithError("the main window did not start");
        return nullptr;
    }
    QApplication::processEvents();
    return environment.windows().form1;
}

// The field box showing its unchanged picture: what a frame costs without drawing the board.
void BM_FieldBoxRepaint(benchmark::State& state) {
    kuzbrik::Application environment(KUZBRIK_DATA_DIR);
    if (kuzbrik::TForm1* window = openMainWindow(environment, state)) {
        auto* field = window->findChild<kuzbrik::PictureBox*>(QStringLiteral("Image1"));
        for (auto _ : state) {
            field->repaint();
        }
    }
}

void BM_AnimationFrame(benchmark::State& state) {
    kuzbrik::Application environment(KUZBRIK_DATA_DIR);
    kuzbrik::TForm1* window = openMainWindow(environment, state);
    if (window == nullptr) {
        return;
    }
    auto* field = window->findChild<kuzbrik::PictureBox*>(QStringLiteral("Image1"));
    int frame = 0;
    for (auto _ : state) {
        window->session().board.posDX = (frame++ % 35);
        window->showpole('r');
        field->repaint();
    }
}

BENCHMARK(BM_StartToFirstPaintedMainWindow)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWindowToFirstPaint)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimationFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldBoxRepaint)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    kuzbrik::registerFontSubstitutions();
    kuzbrik::dialogs::testHooks().active = true; // no message box may wait for a click
    return kuzbrik::bench::runWithRatios(argc, argv,
                                         {{"BM_StartToFirstPaintedMainWindow", "BM_BareWindowToFirstPaint"},
                                          {"BM_AnimationFrame", "BM_FieldBoxRepaint"}},
                                         {"BM_AnimationFrame"});
}
