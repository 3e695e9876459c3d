/*
 * Runs one program on variants of a task. prepareProgramInto translates the lines once into a
 * PreparedProgram, or records why every run will fail. VariantRunner keeps its own copy of the
 * task board and shares the goal and the prepared program by reference. Each run instantiates the
 * variant on that board, runs the program through a headless host, and judges the result.
 * runVariantBoard makes a single run and also returns the board the run left.
 */
#include "verify/variant_runner.h"

#include "exec/run_program.h"
#include "lang/translator.h"
#include "verify/goal_check.h"

#include <utility>

namespace kuzbrik {
namespace {

// The headless host without a loop trace: nobody reads it, and a long loop would only fill memory.
class VerifyHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    void appendLoopTrace(const std::string&) override {}
};

} // namespace

PreparedProgram prepareProgram(std::vector<std::string> lines) {
    PreparedProgram prepared;
    prepareProgramInto(prepared, std::move(lines));
    return prepared;
}

void prepareProgramInto(PreparedProgram& prepared, std::vector<std::string> lines) {
    // ready and problem are cleared first, so a reused PreparedProgram that translated before does
    // not stay ready when new lines fail.
    prepared.ready = false;
    prepared.problem.clear();
    if (lines.empty()) {
        prepared.problem = "Программа пустая";
        return;
    }
    const Translation translation = translateLines(prepared.program, std::move(lines), false);
    if (!translation.ok) {
        // offendingLine counts from zero: index 2 becomes "Ошибка в строке 3".
        prepared.problem = "Ошибка в строке " + std::to_string(translation.offendingLine + 1) + ": " +
                           translation.diagnostic;
        return;
    }
    prepared.ready = true;
}

std::string lineLimitReason(long long lineLimit) {
    return "Программа не закончилась за " + std::to_string(lineLimit) + " шагов";
}

// Only the board is copied; goal and program are references and must outlive the runner.
VariantRunner::VariantRunner(const Board& task, const Goal& goal, PreparedProgram& program,
                             VerifySettings settings)
    : board_(task), goal_(goal), program_(program), settings_(settings) {}

VariantVerdict VariantRunner::run(VariantNumber variant) {
    if (!program_.ready) {
        return {false, program_.problem};
    }
    instantiateVariant(board_, variant);
    // The start is taken after the variant is set up and before the run, so the goal can refer to
    // where Кузябрик began.
    const Place start{board_.posX, board_.posY};
    RunState state;
    state.hintDemo = settings_.hintDemo;
    VerifyHost host(state, settings_.lineLimit);
    runTranslated(board_, program_.program, state, host);
    // The line limit is checked before the host's status, so a run cut off by the limit reports
    // the limit reason.
    if (host.lineLimitReached()) {
        return {false, lineLimitReason(settings_.lineLimit)};
    }
    if (!host.statusText().empty()) {
        return {false, host.statusText()};
    }
    std::string unmet = goalFailure(goal_, board_, start);
    // The variant counts as solved exactly when the goal reports no unmet condition.
    return {unmet.empty(), std::move(unmet)};
}

VariantOutcome runVariantBoard(const Board& task, const Goal& goal, PreparedProgram& program,
                               VerifySettings settings, VariantNumber variant) {
    VariantRunner runner(task, goal, program, settings);
    VariantVerdict verdict = runner.run(variant);
    // The board is copied out because the runner and its board end with this function.
    Board board = runner.board();
    if (!program.ready) {
        instantiateVariant(board, variant); // nothing ran: the variant as it starts
    }
    return {std::move(verdict), std::move(board)};
}

} // namespace kuzbrik
