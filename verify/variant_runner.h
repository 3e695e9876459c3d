// Running one program on variants of a task and judging each run by the task's goal. The program is
// translated once and the translation reused for every variant.
#pragma once

#include "exec/headless_host.h"
#include "field/board.h"
#include "field/variants.h"
#include "lang/program.h"
#include "verify/goal.h"

#include <string>
#include <vector>

namespace kuzbrik {

struct VerifySettings {
    long long lineLimit = kDefaultLineLimit; // a run past it counts as not ending
    bool hintDemo = false;                   // run as a hint demonstration
};

// A program ready to run: translated, or the reason why every variant fails.
struct PreparedProgram {
    bool ready = false;
    std::string problem; // when not ready: "Программа пустая", "Ошибка в строке 3: ..."
    Program program;
};

// The lines become the program's run listing: a caller that no longer needs them moves them in.
PreparedProgram prepareProgram(std::vector<std::string> lines);
// The same into a program prepared before, whose tables (half a megabyte) are reused: a check of many
// programs one after another then neither allocates them again nor faults their memory in afresh.
void prepareProgramInto(PreparedProgram& prepared, std::vector<std::string> lines);

struct VariantVerdict {
    bool solved = false;
    // When not solved: how the run ended ("Не могу выполнить команду ...", the line limit) or the
    // goal's first unmet condition ("Кузябрик должен стоять на клетке h8").
    std::string reason;
};

// The line-limit reason: "Программа не закончилась за 1000000 шагов".
std::string lineLimitReason(long long lineLimit);

// Runs a prepared program on variants of one task; one runner per thread.
class VariantRunner {
public:
    VariantRunner(const Board& task, const Goal& goal, PreparedProgram& program, VerifySettings settings);

    VariantVerdict run(VariantNumber variant);
    // The board as the last run left it.
    const Board& board() const { return board_; }

private:
    Board board_;
    const Goal& goal_;
    PreparedProgram& program_;
    VerifySettings settings_;
};

struct VariantOutcome {
    VariantVerdict verdict;
    Board board; // the final board of the run
};

// One variant run alone, for the picture of how it ended (a report's failing variant); a program
// that is not ready leaves the variant as it starts.
VariantOutcome runVariantBoard(const Board& task, const Goal& goal, PreparedProgram& program,
                               VerifySettings settings, VariantNumber variant);

} // namespace kuzbrik
