// The editor's cost of one keystroke in a 10,000-line program: the edit with its re-highlighting,
// against the same edit in a plain text editor, and as a share of a 60 Hz frame.
#include "ui/program_editor.h"
#include "ui/program_highlighter.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr double kFrameAt60Hz = 1.0 / 60.0;
constexpr int kLines = 10000;

QString program() {
    static const char* const kBody[] = {
        "  вправо 3 {шаг вперёд}",
        "  если кубик не красный то",
        "    вверх n+1",
        "  иначе",
        "    исполнить Змейка",
        "  все",
        "  пока вниз можно повторять",
        "    вниз 1",
        "  кц",
    };
    QString text = QStringLiteral("процедура Змейка\n  вверх 1\nконец процедуры\nначало\n");
    for (int i = 0; i < kLines - 5; ++i) {
        text += QString::fromUtf8(kBody[i % 9]) + QLatin1Char('\n');
    }
    return text + QStringLiteral("конец");
}

// Types a character into the middle line and takes it back: two keystrokes an iteration.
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
    state.SetItemsProcessed(state.iterations() * 2);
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

BENCHMARK(BM_KeystrokePlainEditor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeHighlighted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeOpeningAComment)->Unit(benchmark::kMicrosecond);

// Prints each keystroke's time as a ratio to the plain editor's, measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double plain = times_["BM_KeystrokePlainEditor"];
        for (const char* name : {"BM_KeystrokeHighlighted", "BM_KeystrokeOpeningAComment"}) {
            if (plain > 0 && times_.count(name) != 0) {
                std::printf("%s: %.2fx the plain editor's keystroke, %.2f %% of a 60 Hz frame per key\n",
                            name, times_[name] / plain, times_[name] / 2 / 1e6 / kFrameAt60Hz * 100);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
