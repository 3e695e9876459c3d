// Every message the translator and a run show the pupil, by identifier, with its exact text. The
// explanations and advice find a message by its identifier; rewording one is a change of one row.
#pragma once

#include "lang/line_advice.h"
#include "lang/program_advice.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace kuzbrik {

enum class MessageId {
    None, // no message: a translation that succeeded, a run that ended without one
    // The translator's diagnostics.
    HeaderNotFirst,
    BadFormat,
    SecondStart,
    StartInsideProcedure,
    EndWithoutStart,
    OpenBranching,
    OpenLoop,
    ProcedureInsideProcedure,
    ProcedureInsideProgram,
    ProcedureWithoutName,
    ProcedureNameOneWord,
    DuplicateProcedure,
    TooManyProcedures,
    ProcedureEndOutside,
    OutsideProgram,
    OutsideProgramBlock,
    TooManyLoops,
    TooManyBranchings,
    ElseOutsideBranching,
    SecondElse,
    NoSuchProcedure,
    BadVariableName,
    ChoiceWithoutWhen,
    WhenOutsideChoice,
    TooManyWhens,
    NoLoopToClose,
    BranchingEndsWithVse,
    NoBranchingToClose,
    LoopEndsWithKc,
    UnknownCommand,
    MissingStart,
    MissingEnd,
    // The run's modes and the end of a debug run.
    Running,
    Debug,
    HintDemo,
    HintFailed,
    DebugFinished,
    // The run's failures.
    NoCubesSeen,
    SeveralCubes,
    NumberTooBig,
    NestingTooDeep,
    // A blocked move: the text is the prefix, then the count and a closing double quote.
    BlockedUp,
    BlockedDown,
    BlockedLeft,
    BlockedRight,
};

inline constexpr std::size_t kMessageCount = static_cast<std::size_t>(MessageId::BlockedRight) + 1;

// A message's row: the text shown and, for a failure, what it means, an example and its advice. A
// blocked move's text is the prefix its count follows; its advice reads the block the run recorded.
struct MessageEntry {
    MessageId id;
    std::string_view text; // exactly as shown
    std::string_view explanation =
        {}; // the cause and the right form, for any line; empty for the run's modes
    // A short program that shows the message, and the same program put right; empty where the program
    // would be too long to read (the limits of the text).
    std::string_view wrong = {};
    std::string_view right = {};
    // What builds advice for the pupil's own program, tried first, and for the pupil's own line; none
    // where the program and the line show nothing beyond the explanation.
    ProgramAdvice program = nullptr;
    LineAdvice line = nullptr;
};

// The one table of messages, one row per identifier in the order of the enum.
std::span<const MessageEntry> messageTable();

// The text of the message; a blocked move's is the prefix its count follows.
std::string_view messageText(MessageId id);

// What a run says while it goes and when a hint or a debug run ends: these explain nothing.
constexpr bool isRunMode(MessageId id) {
    return id >= MessageId::Running && id <= MessageId::DebugFinished;
}

constexpr bool isTranslatorMessage(MessageId id) {
    return id >= MessageId::HeaderNotFirst && id <= MessageId::MissingEnd;
}

constexpr bool isBlockedMove(MessageId id) {
    return id >= MessageId::BlockedUp && id <= MessageId::BlockedRight;
}

} // namespace kuzbrik
