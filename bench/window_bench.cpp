// The window's costs: building every window up to the first painted main window, and one animation
// frame (showpole and showing the picture in the field box) against the 16.7 ms of a 60 Hz frame.
#include "field/canvas.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double kFrameAt60Hz = 1.0 / 60.0;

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

void BM_AnimationFrame(benchmark::State& state) {
    kuzbrik::Application environment(KUZBRIK_DATA_DIR);
    if (!environment.openMainWindow()) {
        state.SkipWithError("the main window did not start");
        return;
    }
    kuzbrik::TForm1& window = *environment.windows().form1;
    auto* field = window.findChild<kuzbrik::PictureBox*>(QStringLiteral("Image1"));
    int frame = 0;
    for (auto _ : state) {
        window.session().board.posDX = (frame++ % 35);
        window.showpole('r');
        field->repaint();
    }
    state.counters["share_of_60Hz_frame"] = benchmark::Counter(
        kFrameAt60Hz, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_StartToFirstPaintedMainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimationFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    kuzbrik::registerFontSubstitutions();
    kuzbrik::dialogs::testHooks().active = true; // no message box may wait for a click
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
