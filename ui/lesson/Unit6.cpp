/*
 * Manual control: open resets the field, builds a fresh variant of the task on the session's board
 * with the session's random source, disables the main window and takes the keyboard focus. Each
 * arrow key goes through FormKeyDown, which moves the executor with manualStep only when a step
 * that way is possible and then adds the direction letter to walk_. Closing hides the window and
 * re-enables the main one. It then offers the walk as program lines through walkToWrite, resets
 * the field, and inserts any lines into the program.
 */
#include "ui/lesson/Unit6.h"
#include "ui/lesson/lesson_names.h"

#include "exec/moves.h"
#include "field/field_ops.h"
#include "lang/walk_lines.h"
#include "ui/common/controls.h"
#include "ui/common/dialogs.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace kuzbrik {
namespace {

// The direction of an arrow key; 0 for every other key.
char directionOf(int key) {
    // These letters are the ones walk_ collects and walkLines later turns into program lines.
    switch (key) {
    case Qt::Key_Left:
        return 'l';
    case Qt::Key_Up:
        return 'u';
    case Qt::Key_Right:
        return 'r';
    case Qt::Key_Down:
        return 'd';
    default:
        return 0;
    }
}

} // namespace

TForm6::TForm6(Windows& windows) : DialogWindow(QStringLiteral("Режим управления")), windows_(windows) {
    setObjectName(QStringLiteral("Form6"));
    setFixedSize(249, 85);
    setFocusPolicy(Qt::StrongFocus);
    Label1 = new QLabel(
        QStringLiteral(
            "Включен режим управления. Для перемещения Кузябрика используйте клавиши со стрелками"),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    nameManualControlControls(*this);
}

void TForm6::open() {
    MainWindow& main = windows_.mainWindow();
    walk_.clear();
    main.resetField();
    main.setStatus(QStringLiteral("Запущен режим управления"), kTeal);
    instantiateField(windows_.session().board, windows_.session().random);
    main.setMainEnabled(false);
    showCentred();
    // The focus lets arrow keys reach keyPressEvent; the constructor's StrongFocus policy allows
    // it.
    setFocus();
    main.showpole('u');
}

// Shift, Ctrl and Alt are not looked at: only the key itself counts.
void TForm6::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event->key());
    event->accept();
}

void TForm6::FormKeyDown(int key) {
    const char direction = directionOf(key);
    if (direction == 0) {
        return;
    }
    MainWindow& main = windows_.mainWindow();
    // Only a step is kept for the program: a refused key just turns the picture, which no move
    // statement does.
    if (howmany(windows_.session().board, direction) != 0) {
        manualStep(direction);
        walk_ += direction;
    } else {
        main.manualKeyRefused();
    }
    // This redraw runs in both branches. After a step, manualStep has already drawn the field
    // once.
    main.showpole(direction);
}

void TForm6::manualStep(char direction) {
    Board& board = windows_.session().board;
    // The heading is set before shiftStep, so the shift and the next picture face the key's way.
    // posDX and posDY are set to 0 before the redraw.
    board.heading = direction;
    shiftStep(board, direction);
    board.posDX = 0;
    board.posDY = 0;
    windows_.mainWindow().showpole(board.heading);
}

void TForm6::closeRequested() {
    hide();
    MainWindow& main = windows_.mainWindow();
    main.setMainEnabled(true);
    const std::vector<std::string> lines = walkToWrite(); // asked while the board shows the walk's end
    main.setStatus(QString(), Qt::black);
    main.resetField();
    // Lines are empty when nothing was walked, when the setting is off, or when the pupil
    // declined.
    if (!lines.empty()) {
        main.insertProgramLines(lines);
    }
}

std::vector<std::string> TForm6::walkToWrite() {
    // std::exchange empties walk_ before any return, so a declined or empty walk never carries
    // over to the next opening.
    const std::string walk = std::exchange(walk_, std::string());
    MainWindow& main = windows_.mainWindow();
    // The checks short-circuit, so the question is asked only for a non-empty walk with the
    // setting on.
    if (walk.empty() || !main.viewSettings().offerWalkProgram ||
        !dialogs::confirm(main.asWidget(), windowTitle(), QStringLiteral("Записать движения в программу?"))) {
        return {};
    }
    return walkLines(walk);
}

} // namespace kuzbrik
