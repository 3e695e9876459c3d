#include "exec/executor.h"

#include "exec/conditions.h"
#include "exec/expression.h"
#include "exec/host_calls.h"
#include "exec/moves.h"
#include "exec/run_timeline.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kuzbrik {
namespace {

// Counts the active runRange calls while it lives.
class NestingLevel {
public:
    explicit NestingLevel(RunContext& run) : run_(run) { ++run_.depth; }
    ~NestingLevel() { --run_.depth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    RunContext& run_;
};

// Every step (a statement or a pass of a loop) is counted by the host and, while the run goes on,
// recorded with the line it runs.
inline void beginStep(RunContext& run, int line) {
    host::beforeStep(run);
    if (run.state.timeline != nullptr && run.state.runActive) {
        run.state.timeline->recordStep(run.board, line);
    }
}

void addTraceEntry(RunContext& run, const std::string& entry) {
    run.host.appendLoopTrace(entry);
    if (run.state.timeline != nullptr) {
        run.state.timeline->recordTraceEntry(entry);
    }
}

// The value of an expression of a line, or nothing after ending the run because it is too big.
inline std::optional<int> expressionValue(RunContext& run, std::span<const ExpressionTerm> terms) {
    const std::optional<int> value =
        sumTerms(terms, run.program, [&run] { host::processPendingMessages(run); });
    if (!value) {
        endRunWithMessage(run, MessageId::NumberTooBig);
    }
    return value;
}

// A pass of a loop: counted by the host, then the body. False when the run has ended.
bool runPass(RunContext& run, int first, int last, bool isFirstPass) {
    beginStep(run, first); // a stop here is noticed by the nested range as it fetches the header
    // The header was just waited on; the first pass must not wait on it again.
    if (isFirstPass) {
        run.state.skipNextWait = true;
    }
    runRange(run, first, last);
    return run.state.runActive;
}

// The longest int written out: a sign and ten digits.
constexpr std::size_t kIntChars = 11;

// The digits of a number into `out`, which has room for kIntChars; returns the end.
char* writeNumber(char* out, int number) {
    return std::to_chars(out, out + kIntChars, number).ptr;
}

char* writeText(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

// The pass counter of a «повторить» loop in the loop trace: "повторить 2 из 5". Made every pass, so
// it is composed in one buffer and copied into the entry once.
const std::string& repeatPassEntry(RunContext& run, int pass, int count) {
    static constexpr std::string_view kRepeat = "повторить ";
    static constexpr std::string_view kOf = " из ";
    char text[kRepeat.size() + kOf.size() + 2 * kIntChars];
    char* end = writeText(text, kRepeat);
    end = writeNumber(end, pass);
    end = writeText(end, kOf);
    end = writeNumber(end, count);
    run.traceEntry.assign(text, static_cast<std::size_t>(end - text));
    return run.traceEntry;
}

// The statements that head a block; each returns when its passes or its branch are done.
void runRepeat(RunContext& run, int line, const LineRecord& record, TBlock& block) {
    const std::optional<int> count = expressionValue(run, run.program.expressionTerms(record));
    if (!count) {
        return;
    }
    for (int pass = 0; pass < *count; ++pass) {
        if (run.state.countRepeatPasses && !run.state.hintDemo) {
            addTraceEntry(run, repeatPassEntry(run, pass + 1, *count));
            host::selectLastLoopTrace(run);
        }
        if (!runPass(run, line, block.endLine, pass == 0)) {
            return;
        }
    }
}

void runWhile(RunContext& run, int line, const LineRecord& record, TBlock& block) {
    for (bool isFirstPass = true; testCompound(run, record.cond1, record.connective, record.cond2);
         isFirstPass = false) {
        if (!runPass(run, line, block.endLine, isFirstPass)) {
            return;
        }
    }
}

void appendTraceEntry(RunContext& run, const TBlock& block) {
    if (!run.state.hintDemo) {
        // "i=3": the name, then the value written straight after it.
        std::string& entry = run.traceEntry;
        const std::size_t nameEnd = block.loopName.size() + 1;
        entry.resize(nameEnd + kIntChars);
        std::copy(block.loopName.begin(), block.loopName.end(), entry.begin());
        entry[nameEnd - 1] = '=';
        entry.resize(
            static_cast<std::size_t>(writeNumber(entry.data() + nameEnd, block.loopValue) - entry.data()));
        addTraceEntry(run, entry);
    }
    host::selectLastLoopTrace(run);
}

bool forLoopGoesOn(int step, int limit, int value) {
    return step > 0 ? limit >= value : limit <= value;
}

// The start value is taken once, the limit before every pass and the step after every pass; the
// first step decides the direction of the test for the whole loop.
void runFor(RunContext& run, int /*line*/, const LineRecord& record, TBlock& block) {
    const std::span<const ExpressionTerm> limitTerms = run.program.expressionTerms(record, kForLimit);
    const std::span<const ExpressionTerm> stepTerms = run.program.expressionTerms(record, kForStep);
    const std::optional<int> start = expressionValue(run, run.program.expressionTerms(record, kForStart));
    if (!start) {
        return;
    }
    block.loopValue = *start;
    const std::optional<int> firstStep = expressionValue(run, stepTerms);
    if (!firstStep) {
        return;
    }
    for (bool isFirstPass = true;; isFirstPass = false) {
        const std::optional<int> limit = expressionValue(run, limitTerms);
        if (!limit || !forLoopGoesOn(*firstStep, *limit, block.loopValue)) {
            return;
        }
        appendTraceEntry(run, block);
        if (!runPass(run, block.startLine, block.endLine, isFirstPass)) {
            return;
        }
        const std::optional<int> step = expressionValue(run, stepTerms);
        if (!step) {
            return;
        }
        const long long next = static_cast<long long>(block.loopValue) + *step;
        if (next < std::numeric_limits<int>::min() || next > std::numeric_limits<int>::max()) {
            endRunWithMessage(run, MessageId::NumberTooBig);
            return;
        }
        block.loopValue = static_cast<int>(next);
    }
}

void runIf(RunContext& run, int line, const LineRecord& record, TBlock& block) {
    const bool holds = testCompound(run, record.cond1, record.connective, record.cond2);
    if (!run.state.runActive) {
        return;
    }
    if (holds) {
        run.state.skipNextWait = true; // the header was just waited on
        runRange(run, line, block.elseLine != 0 ? block.elseLine : block.endLine);
    } else if (block.elseLine != 0) {
        runRange(run, block.elseLine, block.endLine);
    }
}

// A failed look-around counts as holding, so its branch is entered and returns at once.
void runChoice(RunContext& run, int /*line*/, const LineRecord& /*record*/, TBlock& block) {
    const int count = std::clamp(block.branchCount(), 0, kBranchSlots);
    int chosen = 0;
    for (int g = 1; g <= count && chosen == 0; ++g) {
        if (testCondition(run, block.branches[g].code)) {
            chosen = g;
        }
    }
    if (chosen == 0) {
        if (block.elseLine != 0) {
            runRange(run, block.elseLine, block.endLine);
        }
        return;
    }
    const int last = chosen < count ? block.branches[chosen + 1].line
                                    : (block.elseLine != 0 ? block.elseLine : block.endLine);
    runRange(run, block.branches[chosen].line, last);
}

using BlockStatement = void (*)(RunContext&, int line, const LineRecord&, TBlock&);

// Runs the block the line heads; the range goes on from the block's closing line.
int runBlock(RunContext& run, int line, const LineRecord& record, BlockStatement statement) {
    if (record.block == 0) {
        return line;
    }
    statement(run, line, record, run.program.blockTable[record.block]);
    if (!run.state.runActive) {
        return line;
    }
    run.state.currentLine = run.program.blockTable[record.block].endLine;
    return run.state.currentLine;
}

void runMove(RunContext& run, const LineRecord& record) {
    if (const std::optional<int> count = expressionValue(run, run.program.expressionTerms(record))) {
        executeMove(run, record.direction, *count);
    }
}

void runCall(RunContext& run, const LineRecord& record) {
    if (record.procedure != 0) {
        const TProc& proc = run.program.procTable[record.procedure];
        runRange(run, proc.startLine, proc.endLine);
    }
}

// Executes the statement of the line and returns the line the range goes on from: the line itself,
// or the closing line of the block it heads. Each statement of the word table has its one case.
int executeStatement(RunContext& run, int line, const LineRecord& record) {
    if (record.kind != LineKind::Statement) {
        return line;
    }
    beginStep(run, line);
    if (!run.state.runActive) {
        return line;
    }
    switch (record.statement) {
    case Statement::Move:
        runMove(run, record);
        return line;
    case Statement::Call:
        runCall(run, record);
        return line;
    case Statement::Repeat:
        return runBlock(run, line, record, runRepeat);
    case Statement::While:
        return runBlock(run, line, record, runWhile);
    case Statement::For:
        return runBlock(run, line, record, runFor);
    case Statement::If:
        return runBlock(run, line, record, runIf);
    case Statement::Choice:
        return runBlock(run, line, record, runChoice);
    case Statement::None:
        break;
    }
    return line;
}

// The debug wait: a line that has words waits for "След.шаг" or "Стоп".
void waitForStepButton(RunContext& run, bool hasWords) {
    RunState& state = run.state;
    if (state.debugStep == kDebugMayRun) {
        state.debugStep = kDebugWaiting;
    }
    while (state.debugStep == kDebugWaiting && state.runActive && !state.skipNextWait && hasWords) {
        run.host.waitForStep();
    }
    state.skipNextWait = false;
}

} // namespace

void runRange(RunContext& run, int first, int last) {
    if (run.depth >= kMaxNesting) {
        // A run that has already ended (a stop, the line limit, a failed look) keeps its own ending.
        if (run.state.runActive) {
            endRunWithMessage(run, MessageId::NestingTooDeep);
        }
        return;
    }
    const NestingLevel level(run);
    RunState& state = run.state;
    const LineRecord* record = nullptr;
    int line = first;
    state.currentLine = first;
    do {
        host::processPendingMessages(run);
        record = &run.program.lineRecord(line);
        const bool hasWords = record->kind != LineKind::Blank;
        // A debug run shows the line that is about to run while it waits; a normal run selects
        // each line as it comes.
        const bool selectBeforeWait = state.debugStep > kNoDebug;
        if (selectBeforeWait) {
            host::selectLine(run, line);
        }
        waitForStepButton(run, hasWords);
        if (!selectBeforeWait) {
            host::selectLine(run, line);
        }
        if (!state.runActive) {
            return;
        }
        if (hasWords && line != first && line != last) {
            line = executeStatement(run, line, *record);
        }
        if (!state.runActive) {
            return;
        }
        ++line;
        state.currentLine = line;
    } while (line <= last);
    if (state.debugStep > kNoDebug && record->kind == LineKind::ProgramEnd) {
        run.host.messageBox(std::string(messageText(MessageId::DebugFinished)));
    }
}

} // namespace kuzbrik
