// The editor's cost of one keystroke in a 10,000-line program: the edit with its re-highlighting,
// against the same edit in a plain text editor, and as a percentage of a 60 Hz frame. Timed, like the
// other Qt benchmarks, by the CPU time of the whole process, so that work Qt hands to helper threads
// is counted too.
#include "qt_bench_main.h"
#include "ratios.h"
#include "ui/editor/program_editor.h"
#include "ui/editor/program_highlighter.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace {

constexpr int kLines = 10000;

QString program() {
    return kuzbrik::bench::longProgram(kLines);
}

// Types a character into the middle line and takes it back: two keystrokes an iteration.
constexpr int kKeystrokesPerIteration = 2;
template <typename Editor> void typeInTheMiddle(benchmark::State& state, const QString& typed) {
    Editor editor;
    editor.resize(800, 600);
    editor.setPlainText(program());
    QApplication::processEvents();
    const QTextBlock middle = editor.document()->findBlockByNumber(kLines / 2);
    for (auto _ : state) {
        QTextCursor cursor(middle);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(typed);
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, static_cast<int>(typed.size()));
        cursor.removeSelectedText();
    }
    state.SetItemsProcessed(state.iterations() * kKeystrokesPerIteration);
}

void BM_KeystrokePlainEditor(benchmark::State& state) {
    typeInTheMiddle<QPlainTextEdit>(state, QStringLiteral("1"));
}
void BM_KeystrokeHighlighted(benchmark::State& state) {
    typeInTheMiddle<kuzbrik::ProgramEditor>(state, QStringLiteral("1"));
}
// The worst keystroke: a "{" opens a comment over the second half of the program.
void BM_KeystrokeOpeningAComment(benchmark::State& state) {
    typeInTheMiddle<kuzbrik::ProgramEditor>(state, QStringLiteral("{"));
}

BENCHMARK(BM_KeystrokePlainEditor)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeHighlighted)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeOpeningAComment)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return kuzbrik::bench::runWithApplication(argc, argv, [](kuzbrik::bench::RatioReporter& reporter) {
        reporter.printRatios({{"BM_KeystrokeHighlighted", "BM_KeystrokePlainEditor"},
                              {"BM_KeystrokeOpeningAComment", "BM_KeystrokePlainEditor"}});
        reporter.printFrameShares({"BM_KeystrokeHighlighted", "BM_KeystrokeOpeningAComment"}, "one keystroke",
                                  kKeystrokesPerIteration);
    });
}
