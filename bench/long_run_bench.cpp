// "Пуск" of a program of a million lines in the main window against the same program run without a
// window: what the window adds (the program view, the line selected as the run goes, the loop trace,
// the window's events) must stay a small multiple of the run itself. The program moves nothing, so
// the window run spends no time in the animation's pauses. Both are timed by the CPU time of the
// whole process, as Qt may work on helper threads.
#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "field_render/canvas.h"
#include "ratios.h"
#include "ui/common/dialogs.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/application.h"
#include "ui/main_window/windows.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStringList>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

constexpr int kLines = 1'000'000;
constexpr int kLoopPasses = 100'000; // each pass adds a loop trace entry

// A procedure that does nothing, a loop with an empty body, then calls of the procedure and comments.
std::vector<std::string> longProgram() {
    std::vector<std::string> lines = {"программа длинная",
                                      "процедура ничего",
                                      "конец процедуры",
                                      "начало",
                                      "  для i от 1 до " + std::to_string(kLoopPasses) + " шаг 1 делать",
                                      "  кц"};
    while (lines.size() < kLines - 1) {
        lines.emplace_back(lines.size() % 2 == 0 ? "  исполнить ничего" : "  { заметка о строке }");
    }
    lines.emplace_back("конец");
    return lines;
}

QString joined(const std::vector<std::string>& lines) {
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) {
        text.push_back(QString::fromStdString(line));
    }
    return text.join(QLatin1Char('\n'));
}

void BM_LongProgramHeadless(benchmark::State& state) {
    const std::vector<std::string> lines = longProgram();
    kuzbrik::Board start;
    {
        kuzbrik::Application environment(KUZBRIK_DATA_DIR);
        if (!environment.openMainWindow()) {
            state.SkipWithError("the main window did not start");
            return;
        }
        start = environment.windows().session().board;
    }
    for (auto _ : state) {
        kuzbrik::Board board = start;
        kuzbrik::Program program;
        kuzbrik::RunState run;
        kuzbrik::HeadlessHost host(run, 100LL * kLines);
        kuzbrik::Random random(1);
        kuzbrik::runProgram(board, program, run, host, random, lines, kuzbrik::RunMode::Normal);
        if (!host.statusText().empty() || host.lineLimitReached()) {
            state.SkipWithError("the program did not run to its end");
            return;
        }
    }
}

void BM_LongProgramInWindow(benchmark::State& state) {
    kuzbrik::Application environment(KUZBRIK_DATA_DIR);
    if (!environment.openMainWindow()) {
        state.SkipWithError("the main window did not start");
        return;
    }
    kuzbrik::TForm1& window = *environment.windows().form1;
    auto* editor = window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    auto* run = window.findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
    editor->setPlainText(joined(longProgram()));
    QApplication::processEvents();
    for (auto _ : state) {
        run->click();
        state.PauseTiming();
        const kuzbrik::RunState& after = window.session().runState;
        if (after.runActive || after.currentLine != window.session().program.programEndLine + 1) {
            state.SkipWithError("the program did not run to its end");
            return;
        }
        window.resetField();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_LongProgramHeadless)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LongProgramInWindow)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    kuzbrik::registerFontSubstitutions();
    kuzbrik::dialogs::testHooks().active = true; // no message box may wait for a click
    return kuzbrik::bench::runWithRatios(argc, argv, {{"BM_LongProgramInWindow", "BM_LongProgramHeadless"}});
}
