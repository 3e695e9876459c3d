// The run entry of the main window as a small state machine: "Пуск", "Отладка" with its "След.шаг",
// "Стоп", the hint demonstration and the goal verdict after a run of the pupil's program. It needs no
// widgets: the window is reached through RunWindow, the executor's screen through RunHost.
#pragma once

#include "exec/run_host.h"
#include "exec/run_program.h"
#include "field/board.h"
#include "field/chooser.h"
#include "lang/program.h"
#include "ui/main_window/shared_lines.h"
#include "verify/goal.h"

#include <string>
#include <vector>

namespace kuzbrik {

// What the run entry is doing, as the run buttons show it.
enum class RunPhase {
    Idle,      // nothing runs: "Пуск", "Отладка" and "Подсказка" may start a run
    Running,   // the pupil's program runs normally
    Debugging, // the pupil's program runs line by line; "След.шаг" releases the line it waits on
    HintDemo,  // the hint program runs; an empty one stays marked until the hint window is closed
    Stopping,  // the run was stopped (or ended) and the executor has not yet unwound to the entry
};

// What the controller asks of the main window. The window keeps its controls to itself.
class RunWindow {
public:
    // The editor's lines, the pupil's program.
    virtual SharedLines pupilLines() const = 0;
    // The run buttons during a run of the mode, and back after it.
    virtual void showRunButtons(RunMode mode) = 0;
    virtual void restoreRunButtons() = 0;
    // "Пуск" with an empty editor runs nothing; "Стоп" is shown pressed.
    virtual void showStopPressed() = 0;
    // The pupil's lines replace the editor in the program view before a run, without old marks.
    virtual void showPupilProgram(const SharedLines& lines) = 0;
    // After a run of the pupil's program: the view's note and the line it failed on.
    virtual void pupilRunEnded(const RunOutcome& outcome) = 0;
    // The hint's lines in the program view, "Пуск" shown pressed.
    virtual void showHintProgram(const std::vector<std::string>& lines) = 0;
    // The hint window was closed and the demonstration's run is over: the window is put back.
    virtual void hintDemoEnded() = 0;
    // The goal of the loaded task; nullptr when it has none (or a faulty goal file).
    virtual const Goal* taskGoal() const = 0;
    // The goal verdict's status line and, for a failed condition, that condition as its tooltip.
    virtual void showVerdict(const std::string& text, StatusColour colour, const std::string& condition) = 0;

protected:
    ~RunWindow() = default;
};

class RunController {
public:
    RunController(Board& board, Program& program, RunState& state, RunHost& host, RunWindow& window);

    // The phase now. Other windows and the executor may clear runActive at any time (a stop, a run
    // error); a started run then reads as Stopping until its entry returns, an empty hint as Idle.
    RunPhase phase() const;
    bool idle() const { return phase() == RunPhase::Idle; }

    // "Пуск" or "Отладка" from Idle: runs the pupil's program on the variant the chooser makes.
    // Returns false when refused (not Idle). Returns when the run has ended.
    bool start(RunMode mode, Chooser& chooser);
    // "След.шаг": the debug run waiting on a line runs it. Refused unless Debugging.
    bool releaseDebugStep();
    // "Стоп": the run ends at the executor's next check point.
    void stop();

    // "Подсказка" from Idle: runs the hint's lines as a demonstration. Refused when not Idle.
    bool startHint(const std::vector<std::string>& lines, Chooser& chooser);
    // The hint window's "Закрыть": stops now; the window is put back once the run has unwound.
    void closeHint();

private:
    RunOutcome runEntry(RunMode mode, Chooser& chooser, std::vector<std::string> lines);
    void judgeGoal(const RunOutcome& outcome);
    void endHintDemo();

    Board& board_;
    Program& program_;
    RunState& state_;
    RunHost& host_;
    RunWindow& window_;
    RunPhase phase_ = RunPhase::Idle;
    bool inEntry_ = false;           // the executor has not returned to the run entry yet
    bool hintInEntry_ = false;       // the demonstration's run entry has not returned yet
    bool closeHintAfterRun_ = false; // "Закрыть" came while the demonstration ran
};

} // namespace kuzbrik
