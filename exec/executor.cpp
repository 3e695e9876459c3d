#include "exec/executor.h"

#include "exec/conditions.h"
#include "exec/expression.h"
#include "exec/moves.h"
#include "lang/words.h"

#include <algorithm>
#include <limits>
#include <optional>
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

std::string_view lineText(const Program& program, int line) {
    if (line < 0 || line >= static_cast<int>(program.listing.size())) {
        return {};
    }
    return program.listing[line];
}

const LineEntry& entryOf(const RunContext& run, int line) {
    static const LineEntry kNothing;
    if (line < 0 || line >= static_cast<int>(run.index.lines.size())) {
        return kNothing;
    }
    return run.index.lines[line];
}

// The value of word n of the line, or nothing after ending the run because it is too big.
std::optional<int> wordValue(RunContext& run, int line, int n) {
    std::optional<int> value;
    const auto& expressions = entryOf(run, line).expressions;
    const auto ready = std::find_if(expressions.begin(), expressions.end(),
                                    [n](const auto& expression) { return expression.first == n; });
    if (ready != expressions.end()) {
        value = evaluateExpression(ready->second, run.program, [&run] { run.host.processPendingMessages(); });
    } else {
        value = evalExpression(run.program, wordAt(lineText(run.program, line), n), line);
    }
    if (!value) {
        endRunWithMessage(run, MessageId::NumberTooBig);
    }
    return value;
}

// A pass of a loop: counted by the host, then the body. False when the run has ended.
bool runPass(RunContext& run, int first, int last, bool isFirstPass) {
    run.host.beforeStep(); // a stop here is noticed by the nested range as it fetches the header
    // The header was just waited on; the first pass must not wait on it again.
    if (isFirstPass) {
        run.state.skipNextWait = true;
    }
    runRange(run, first, last);
    return run.state.runActive;
}

void runRepeat(RunContext& run, int line, const TBlock& block) {
    const std::optional<int> count = wordValue(run, line, 2);
    if (!count) {
        return;
    }
    for (int pass = 0; pass < *count; ++pass) {
        if (!runPass(run, line, block.endLine, pass == 0)) {
            return;
        }
    }
}

void runWhile(RunContext& run, int line, const TBlock& block) {
    for (bool isFirstPass = true; testCompound(run, block.cond1, block.connective, block.cond2);
         isFirstPass = false) {
        if (!runPass(run, line, block.endLine, isFirstPass)) {
            return;
        }
    }
}

void appendTraceEntry(RunContext& run, const TBlock& block) {
    if (!run.state.hintDemo) {
        run.host.appendLoopTrace(block.loopName + "=" + std::to_string(block.loopValue));
    }
    run.host.selectLoopTrace(run.host.loopTraceCount() - 1);
}

bool forLoopGoesOn(int step, int limit, int value) {
    return step > 0 ? limit >= value : limit <= value;
}

// The start value is taken once, the limit before every pass and the step after every pass; the
// first step decides the direction of the test for the whole loop.
void runFor(RunContext& run, int line, TBlock& block) {
    const std::optional<int> start = wordValue(run, line, 4);
    if (!start) {
        return;
    }
    block.loopValue = *start;
    const std::optional<int> firstStep = wordValue(run, line, 8);
    if (!firstStep) {
        return;
    }
    for (bool isFirstPass = true;; isFirstPass = false) {
        const std::optional<int> limit = wordValue(run, line, 6);
        if (!limit || !forLoopGoesOn(*firstStep, *limit, block.loopValue)) {
            return;
        }
        appendTraceEntry(run, block);
        if (!runPass(run, block.startLine, block.endLine, isFirstPass)) {
            return;
        }
        const std::optional<int> step = wordValue(run, line, 8);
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

void runIf(RunContext& run, int line, const TBlock& block) {
    const bool holds = testCompound(run, block.cond1, block.connective, block.cond2);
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
void runChoice(RunContext& run, const TBlock& block) {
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

void runBlock(RunContext& run, int line, const LineEntry& entry) {
    TBlock& block = run.program.blockTable[entry.block];
    switch (entry.statement) {
    case Statement::Repeat:
        runRepeat(run, line, block);
        break;
    case Statement::While:
        runWhile(run, line, block);
        break;
    case Statement::For:
        runFor(run, line, block);
        break;
    case Statement::If:
        runIf(run, line, block);
        break;
    case Statement::Choice:
        runChoice(run, block);
        break;
    default:
        break;
    }
}

void runCall(RunContext& run, int procedure) {
    if (procedure != 0) {
        const TProc& proc = run.program.procTable[procedure];
        runRange(run, proc.startLine, proc.endLine);
    }
}

// Executes the statement of the line and returns the line the range goes on from: the line itself,
// or the closing line of the block it heads.
int executeStatement(RunContext& run, int line) {
    const LineEntry& entry = entryOf(run, line);
    if (entry.statement == Statement::None) {
        return line;
    }
    run.host.beforeStep();
    if (!run.state.runActive) {
        return line;
    }
    if (entry.statement == Statement::Move) {
        if (const std::optional<int> count = wordValue(run, line, 2)) {
            executeMove(run, entry.direction, *count);
        }
        return line;
    }
    if (entry.statement == Statement::Call) {
        runCall(run, entry.procedure);
        return line;
    }
    if (entry.block == 0) {
        return line;
    }
    runBlock(run, line, entry);
    if (!run.state.runActive) {
        return line;
    }
    run.state.currentLine = run.program.blockTable[entry.block].endLine;
    return run.state.currentLine;
}

// The debug wait: a line that is not empty waits for "След.шаг" or "Стоп".
void waitForStepButton(RunContext& run, std::string_view text) {
    RunState& state = run.state;
    if (state.debugStep == kDebugMayRun) {
        state.debugStep = kDebugWaiting;
    }
    while (state.debugStep == kDebugWaiting && state.runActive && !state.skipNextWait && !text.empty()) {
        run.host.waitForStep();
    }
    state.skipNextWait = false;
}

bool isMainProgramEnd(std::string_view text) {
    return text == "конец";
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
    std::string_view text;
    int line = first;
    state.currentLine = first;
    do {
        run.host.processPendingMessages();
        text = lineText(run.program, line);
        // A debug run shows the line that is about to run while it waits; a normal run selects
        // each line as it comes.
        const bool selectBeforeWait = state.debugStep > kNoDebug;
        if (selectBeforeWait) {
            run.host.selectLine(line);
        }
        waitForStepButton(run, text);
        if (!selectBeforeWait) {
            run.host.selectLine(line);
        }
        if (!state.runActive) {
            return;
        }
        if (!text.empty() && line != first && line != last) {
            line = executeStatement(run, line);
        }
        if (!state.runActive) {
            return;
        }
        ++line;
        state.currentLine = line;
    } while (line <= last);
    if (state.debugStep > kNoDebug && isMainProgramEnd(text)) {
        run.host.messageBox(std::string(messageText(MessageId::DebugFinished)));
    }
}

} // namespace kuzbrik
