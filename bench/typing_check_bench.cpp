// The check while typing on a 10,000-line program. The window's thread pays, once a pause, for the
// copy of the text, the start of the job and the showing of its result; the worker pays for the lines
// and the translation. The window's share is printed as a part of a 60 Hz frame, and a keystroke with
// the checks on against one with them off (a restart of the pause timer is all a key adds).
#include "qt_bench_main.h"
#include "ratios.h"
#include "ui/editor/plain_text_lines.h"
#include "ui/editor/program_editor.h"
#include "ui/editor/typing_check.h"
#include "ui/editor/typing_diagnosis.h"

#include <QApplication>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>

namespace {

constexpr int kLines = 10000;
constexpr int kFaultyLine = kLines - 10;

// A program of 10,000 lines, 101 procedures and 400 blocks, whose one fault stands near its end, so
// that the whole of it is translated.
QString program() {
    QStringList lines{QStringLiteral("программа большая")};
    for (int p = 1; p <= 101; ++p) {
        lines << QStringLiteral("процедура п%1").arg(p) << QStringLiteral("  вверх 1 {шаг}")
              << QStringLiteral("конец процедуры");
    }
    lines << QStringLiteral("начало");
    static const char* const kOpeners[] = {"повторить 3 раза", "если вверх можно и кубик не синий то",
                                           "для i от 1 до 10 шаг 2 делать", "пока вправо можно повторять"};
    static const char* const kBody[] = {"    вправо 2+1", "  { комментарий к шагу }", "", "    исполнить п7",
                                        "    вниз   1   {вниз}"};
    for (int block = 0; block < 400; ++block) {
        lines << QString::fromUtf8(kOpeners[block % 4]);
        for (int i = 0; i < 20; ++i) {
            lines << QString::fromUtf8(kBody[i % 5]);
        }
        lines << (block % 4 == 1 ? QStringLiteral("все") : QStringLiteral("кц"));
    }
    while (lines.size() < kLines - 1) {
        lines << (lines.size() == kFaultyLine ? QStringLiteral("  Вверх 7") : QStringLiteral("  вниз 1"));
    }
    lines << QStringLiteral("конец");
    return lines.join(QLatin1Char('\n'));
}

struct CheckedEditor {
    kuzbrik::ProgramEditor editor;
    kuzbrik::TypingCheck* check = new kuzbrik::TypingCheck(&editor);

    explicit CheckedEditor(bool checks) {
        editor.resize(800, 600);
        editor.setPlainText(program());
        check->setEnabled(checks);
        QApplication::processEvents();
    }
};

// One pause: the copy and the start, then, once the worker is done (not timed: the window's thread
// waits for nothing in use), the result shown. Each pause follows an edit, as in use.
void BM_WindowThreadPerPause(benchmark::State& state) {
    CheckedEditor checked(true);
    const QTextBlock middle = checked.editor.document()->findBlockByNumber(kLines / 2);
    for (auto _ : state) {
        state.PauseTiming();
        QTextCursor(middle).insertText(QStringLiteral(" "));
        QTextCursor(middle).deleteChar();
        state.ResumeTiming();
        checked.check->checkNow();
        state.PauseTiming();
        checked.check->waitForWorker();
        state.ResumeTiming();
        QCoreApplication::sendPostedEvents(checked.check, QEvent::MetaCall);
    }
    if (checked.editor.typingMarkLine() != kFaultyLine) {
        state.SkipWithError("the faulty line was not marked");
    }
}

// The worker's part: the lines made from the copied text, translated, the message explained.
void BM_WorkerTranslation(benchmark::State& state) {
    const QString text = program();
    for (auto _ : state) {
        const auto diagnosis = kuzbrik::diagnoseProgram(kuzbrik::rawTextLines(text));
        benchmark::DoNotOptimize(diagnosis);
    }
}

// Types a character into the middle line and takes it back: two keystrokes an iteration.
constexpr int kKeystrokesPerIteration = 2;
void typeInTheMiddle(benchmark::State& state, bool checks) {
    CheckedEditor checked(checks);
    const QTextBlock middle = checked.editor.document()->findBlockByNumber(kLines / 2);
    for (auto _ : state) {
        QTextCursor cursor(middle);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(QStringLiteral("1"));
        cursor.deletePreviousChar();
    }
    state.SetItemsProcessed(state.iterations() * kKeystrokesPerIteration);
}
void BM_KeystrokeChecksOff(benchmark::State& state) {
    typeInTheMiddle(state, false);
}
void BM_KeystrokeChecksOn(benchmark::State& state) {
    typeInTheMiddle(state, true);
}

BENCHMARK(BM_WindowThreadPerPause)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkerTranslation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeChecksOff)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeChecksOn)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return kuzbrik::bench::runWithApplication(argc, argv, [](kuzbrik::bench::RatioReporter& reporter) {
        reporter.printRatios({{"BM_WindowThreadPerPause", "BM_WorkerTranslation"},
                              {"BM_KeystrokeChecksOn", "BM_KeystrokeChecksOff"}});
        reporter.printFrameShares({"BM_WindowThreadPerPause"},
                                  "the window's thread a pause (at most 20 % allowed)");
        reporter.printFrameShares({"BM_KeystrokeChecksOff", "BM_KeystrokeChecksOn"}, "one keystroke",
                                  kKeystrokesPerIteration);
    });
}
