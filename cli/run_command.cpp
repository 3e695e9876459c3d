/*
 * Runs one program once on a board file, without animation, and prints the outcome as text.
 * readRunArguments turns the command line into RunArguments. runCommand loads the board and the
 * program and chooses how variants are drawn: a Random seeded from --seed or the clock, or a
 * VariantChooser that replays a numbered variant. It hands both to runProgram with a HeadlessHost
 * that enforces the line limit. With --trace, a TraceFile follows a RunTimeline that the run state
 * points at, and it is finished after the run; printReport writes the result and exitCodeOf maps
 * the host's state to 0, 1 or 3.
 */
#include "cli/commands.h"
#include "cli/output.h"

#include "cli/arguments.h"
#include "cli/trace_file.h"
#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "exec/run_timeline.h"
#include "field/field_file.h"
#include "field/random.h"
#include "field/variants.h"
#include "files/program_file.h"
#include "text/escape.h"
#include "text/utf8.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace kuzbrik::cli {
namespace {

struct RunArguments {
    std::string boardPath;
    std::string programPath;
    std::uint64_t seed = 0;
    std::optional<VariantNumber> variant; // replays this variant instead of drawing one
    long long lineLimit = kDefaultLineLimit;
    std::string tracePath; // every step as a JSON line; empty: none
};

// The arguments, or nothing after a usage error was reported.
std::optional<RunArguments> readRunArguments(const std::vector<std::string>& args) {
    const Result<ParsedArguments> read =
        parseArguments(args, {"--board", "--seed", "--variant", "--max-lines", "--trace"}, {});
    if (!read.ok()) {
        usageError(read.error());
        return std::nullopt;
    }
    const ParsedArguments& parsed = read.value();
    if (parsed.positional.size() != 1 || !parsed.options.count("--board")) {
        usageError("команде run нужны --board ПОЛЕ.kzb и ровно один файл программы");
        return std::nullopt;
    }
    // The seed is taken from the clock here and overwritten below only when --seed is given, so
    // two runs without it may draw different boards.
    RunArguments run{parsed.options.at("--board"),
                     parsed.positional.front(),
                     seedFromClock(),
                     std::nullopt,
                     kDefaultLineLimit,
                     {}};
    constexpr long long kMax = std::numeric_limits<long long>::max();
    if (parsed.options.count("--seed")) {
        // The range starts at 0, so the later cast to uint64 keeps the value unchanged.
        const std::optional<long long> seed = parseInteger(parsed.options.at("--seed"), 0, kMax);
        if (!seed) {
            usageError("--seed: нужно целое число от 0");
            return std::nullopt;
        }
        run.seed = static_cast<std::uint64_t>(*seed);
    }
    if (parsed.options.count("--variant")) {
        run.variant = parseVariant(parsed.options.at("--variant"));
        // Variant numbers start at 1. --seed is refused beside --variant because a replayed
        // variant uses VariantChooser and never draws from the seed. The upper bound depends on
        // the board, so runCommand checks it.
        if (!run.variant || *run.variant == 0 || parsed.options.count("--seed")) {
            usageError("--variant: нужен номер варианта от 1, и без --seed");
            return std::nullopt;
        }
    }
    if (parsed.options.count("--max-lines")) {
        const std::optional<long long> limit = parseInteger(parsed.options.at("--max-lines"), 0, kMax);
        if (!limit) {
            usageError("--max-lines: нужно целое число от 0");
            return std::nullopt;
        }
        run.lineLimit = *limit;
    }
    if (parsed.options.count("--trace")) {
        run.tracePath = parsed.options.at("--trace");
        // An empty value is refused rather than read as no trace, because an empty tracePath is
        // how the struct marks no trace.
        if (run.tracePath.empty()) {
            usageError("--trace: нужно имя файла");
            return std::nullopt;
        }
    }
    return run;
}

void printReport(const Board& board, const HeadlessHost& host) {
    const std::string status = host.statusText();
    // The space after the colon is written only for a non-empty status, so a run without a message
    // prints exactly status:. Control characters are escaped to keep the status on this one line.
    out() << "status:" << (status.empty() ? "" : " ") << escapedControls(status) << "\n";
    out() << "line: " << host.selectedLine() + 1 << "\n";
    out() << "executor: " << board.posX << " " << board.posY << " " << board.heading << "\n";
    // Only the last entries are kept, as the window's «Циклы:» list keeps them; the count of the
    // earlier ones comes first.
    out() << "trace:";
    if (host.loopTraceLeftOut() > 0) {
        out() << " (" << host.loopTraceLeftOut() << " earlier)";
    }
    for (const std::string& entry : host.loopTrace()) {
        out() << " " << escapedControls(entry);
    }
    out() << "\n";
    // The board prints as kFieldSize rows, y from 1 down the output and x from 1 across each row.
    // Cells are read as pole[x][y], and each cell's kind is appended as UTF-8.
    for (int y = 1; y <= kFieldSize; ++y) {
        std::string row;
        for (int x = 1; x <= kFieldSize; ++x) {
            appendUtf8(row, board.pole[x][y].kind);
        }
        out() << row << "\n";
    }
}

int exitCodeOf(const HeadlessHost& host) {
    // The line limit is checked first, so a run stopped by it exits with 3 whatever the status
    // says. Otherwise any status message gives 1 and none gives 0.
    if (host.lineLimitReached()) {
        return kExitLineLimit;
    }
    return host.statusText().empty() ? kExitOk : kExitFailed;
}

} // namespace

int runCommand(const std::vector<std::string>& args) {
    const std::optional<RunArguments> arguments = readRunArguments(args);
    if (!arguments) {
        return kExitUsage;
    }
    const Result<FieldFile> field = readFieldFile(arguments->boardPath, arguments->boardPath);
    if (!field.ok()) {
        return usageError("не удалось загрузить поле: " + field.error());
    }
    LinesResult file = readProgramFile(arguments->programPath);
    if (!file.ok()) {
        return usageError(file.error());
    }
    std::vector<std::string>& lines = file.value();
    // An empty program is reported without running and exits with code 4, before the board is even
    // set up.
    if (lines.empty()) {
        out() << "empty\n";
        return kExitEmpty;
    }
    Board board;
    board.taskPole = field.value().cells;
    board.startCount = field.value().startCount;
    Program program;
    RunState state;
    HeadlessHost host(state, arguments->lineLimit);
    const VariantNumber variants = variantCount(board);
    // Checked here because the count comes from the loaded board: a board with 8 variants refuses
    // --variant 9.
    if (arguments->variant && *arguments->variant > variants) {
        return usageError("--variant: у этой задачи вариантов всего " + variantText(variants));
    }
    Random random(arguments->seed);
    // Built even when unused, with 1 as a placeholder. The reference below selects it only when
    // --variant was given; otherwise the seeded Random draws.
    VariantChooser variant(arguments->variant.value_or(1));
    Chooser& chooser = arguments->variant ? static_cast<Chooser&>(variant) : random;
    std::optional<TraceFile> trace;
    RunTimeline timeline;
    // The timeline is attached to the run state only when a trace is written; a trace file that
    // cannot be opened ends the command before the run.
    if (!arguments->tracePath.empty()) {
        trace.emplace(arguments->tracePath);
        if (!trace->ok()) {
            return usageError(trace->error());
        }
        trace->follow(timeline);
        state.timeline = &timeline;
    }
    // The program lines are moved in, so lines must not be used after this call.
    runProgram(board, program, state, host, chooser, std::move(lines), RunMode::Normal); // held once
    // The report is printed before the trace is finished. A failure to finish the trace still
    // leaves the full report on stdout and turns the exit code into 1.
    printReport(board, host);
    if (trace && !trace->finish(timeline)) {
        err() << trace->error() << "\n";
        return kExitFailed;
    }
    return exitCodeOf(host);
}

} // namespace kuzbrik::cli
