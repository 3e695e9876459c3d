// A program of a million lines in the window: opening it (one undoable edit into the program editor
// with its highlighter) against a plain QPlainTextEdit loading the same text, in CPU time and in the
// memory the loaded editor holds; and what the window's thread spends when a pause in typing ends
// (the unsaved-text keeper and the typing check take their snapshot), as a part of a 60 Hz frame.
#include "qt_bench_main.h"
#include "ratios.h"
#include "ui/editor/program_editor.h"
#include "ui/editor/typing_check.h"
#include "ui/main_window/unsaved_text.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>

namespace {

constexpr int kLines = 1'000'000;

QString program() {
    return kuzbrik::bench::longProgram(kLines);
}

const QString& sharedProgram() {
    static const QString text = program();
    return text;
}

double residentMiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::map<std::string, double>& heldMiB() {
    static std::map<std::string, double> held;
    return held;
}

// Loads the text as `load` does, shows the top of it and keeps the editor until the memory it holds
// is read.
template <typename Editor, typename Load>
void openLongProgram(benchmark::State& state, const char* name, Load load) {
    const QString& text = sharedProgram();
    for (auto _ : state) {
        malloc_trim(0);
        const double before = residentMiB();
        auto editor = std::make_unique<Editor>();
        editor->resize(800, 600);
        load(*editor, text);
        editor->show();
        QApplication::processEvents();
        state.PauseTiming();
        heldMiB()[name] = residentMiB() - before;
        editor.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["held_MiB"] = heldMiB()[name];
}

void BM_OpenPlainEditor(benchmark::State& state) {
    openLongProgram<QPlainTextEdit>(
        state, "plain", [](QPlainTextEdit& editor, const QString& text) { editor.setPlainText(text); });
}

// As the window opens a program file: one edit of the undo history, so Ctrl+Z brings back the old text.
void BM_OpenProgramEditor(benchmark::State& state) {
    openLongProgram<kuzbrik::ProgramEditor>(state, "program",
                                            [](QPlainTextEdit& editor, const QString& text) {
                                                QTextCursor cursor(editor.document());
                                                cursor.beginEditBlock();
                                                cursor.select(QTextCursor::Document);
                                                cursor.insertText(text);
                                                cursor.endEditBlock();
                                                editor.moveCursor(QTextCursor::Start);
                                            });
}

// One keystroke in the middle of the program, then the end of the pause: only the window thread's
// part is timed (the workers write and translate on their own threads).
void BM_PauseEndsInLongProgram(benchmark::State& state) {
    QTemporaryDir folder;
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder.path()));
    kuzbrik::ProgramEditor editor;
    editor.setPlainText(sharedProgram());
    kuzbrik::UnsavedText keeper(&editor, nullptr);
    kuzbrik::TypingCheck check(&editor);
    check.setEnabled(true);
    const QTextBlock middle = editor.document()->findBlockByNumber(kLines / 2);
    for (auto _ : state) {
        state.PauseTiming();
        QTextCursor cursor(middle);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(QStringLiteral(" "));
        QApplication::processEvents();
        state.ResumeTiming();
        keeper.writeInBackground();
        check.checkNow();
        state.PauseTiming();
        check.waitForWorker();
        keeper.flush();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_OpenPlainEditor)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenProgramEditor)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PauseEndsInLongProgram)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return kuzbrik::bench::runWithApplication(argc, argv, [](kuzbrik::bench::RatioReporter& reporter) {
        reporter.printRatios({{"BM_OpenProgramEditor", "BM_OpenPlainEditor"}});
        if (heldMiB().count("plain") != 0 && heldMiB().count("program") != 0) {
            std::printf("\nMemory the loaded editor holds: %.1f MiB against %.1f MiB, ratio %.2fx\n",
                        heldMiB()["program"], heldMiB()["plain"], heldMiB()["program"] / heldMiB()["plain"]);
        }
        reporter.printFrameShares({"BM_PauseEndsInLongProgram"}, "the end of a typing pause");
    });
}
