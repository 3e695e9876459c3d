// The main window's run entry, its stop button and the program view's mouse and key handlers.
#include "exec/run_program.h"
#include "ui/Unit1.h"
#include "ui/qt_run_host.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace kuzbrik {
namespace {

std::vector<std::string> listLines(const QListWidget* list) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i) {
        lines.push_back(list->item(i)->text().toStdString());
    }
    return lines;
}

void fillList(QListWidget* list, const std::vector<std::string>& lines) {
    list->clear();
    for (const std::string& line : lines) {
        list->addItem(QString::fromStdString(line));
    }
}

} // namespace

// The run entry behind "Пуск", "Отладка"/"След.шаг" and the hint demonstration.
void TForm1::SpeedButton1Click(QObject* sender) {
    const RunMode mode = sender == BitBtn5 ? RunMode::Debug : RunMode::Normal;
    if (runState_.runActive || runState_.runEntryBusy) {
        runProgram(board_, program_, runState_, *host_, random_, {}, mode); // releases the next debug line
        return;
    }
    const std::vector<std::string> lines = runState_.hintDemo ? listLines(ListBox1) : editorLines();
    if (lines.empty() && !runState_.hintDemo) {
        runProgram(board_, program_, runState_, *host_, random_, lines, mode);
        SpeedButton2->setChecked(true);
        return;
    }
    setRunButtons(mode == RunMode::Debug);
    if (!runState_.hintDemo) {
        fillList(ListBox1, lines);
        Memo1->hide();
    }
    const RunOutcome outcome = runProgram(board_, program_, runState_, *host_, random_, lines, mode);
    if (outcome.end == RunEnd::Empty) {
        return; // an empty hint program: the run stays marked until the hint window is closed
    }
    restoreRunButtons();
}

void TForm1::setRunButtons(bool debug) {
    if (debug) {
        SpeedButton1->setEnabled(false);
        SpeedButton1->setChecked(true);
        BitBtn5->setText(QStringLiteral("След.шаг"));
    } else {
        SpeedButton1->setChecked(true);
        BitBtn5->setEnabled(false);
    }
    BitBtn4->setEnabled(false);
}

void TForm1::restoreRunButtons() {
    SpeedButton2->setChecked(true);
    SpeedButton1->setEnabled(true);
    BitBtn4->setEnabled(true);
    BitBtn5->setEnabled(true);
    BitBtn5->setText(QStringLiteral("Отладка"));
}

void TForm1::SpeedButton2Click() {
    pressStop(runState_);
}

void TForm1::runHint(const std::vector<std::string>& lines) {
    runState_.hintDemo = true;
    fillList(ListBox1, lines);
    SpeedButton1->setChecked(true);
    SpeedButton1Click(BitBtn6);
}

void TForm1::ListBox1MouseDown() {
    resetField();
}

// During a run the executor's line is selected again whatever the pupil clicked.
void TForm1::ListBox1MouseUp() {
    if (runState_.currentLine >= 0 && runState_.currentLine < ListBox1->count()) {
        ListBox1->setCurrentRow(runState_.currentLine);
    }
}

} // namespace kuzbrik
