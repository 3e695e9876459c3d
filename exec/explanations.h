// What each message of the translator and of a run means to a pupil: the likely cause and the right
// form, in a sentence or two. The window and kuzbrik-cli show the same words from this one table.
#pragma once

#include "exec/move_block.h"
#include "lang/messages.h"

#include <span>
#include <string>
#include <string_view>

namespace kuzbrik {

// A message's row in the one table of messages (lang/messages.h), as the explanations read it.
using Explanation = MessageEntry;

// The rows of the messages that have an explanation: every failure, not the run's modes.
std::span<const Explanation* const> explanations();

// The entry of the message, or nullptr when it has none (the run's modes).
const Explanation* findExplanation(MessageId id);

// The explanation of the message for the line it was drawn on, as the pupil typed it: advice made from
// the line itself where it shows the cause ("Вверх 7": commands are written in small letters, «вверх 7»),
// the entry's text otherwise. Empty for a message without an entry.
std::string explain(MessageId id, std::string_view line);

// What the window and kuzbrik-cli know beyond the line: the whole program, for advice that depends on
// the blocks open above the line or the procedures described; and what stopped a blocked move.
struct ExplainContext {
    std::span<const std::string> lines; // the program as the pupil typed it; empty when not known
    int line = -1;                      // the index of the message's line in `lines`
    const MoveBlock* block = nullptr;   // as the run recorded it, for a blocked move's message
    std::string_view shown = {};        // the text as shown: a blocked move's carries its count
    std::string_view typedLine = {};    // the message's line when `lines` is not known
};

// The explanation with all that is known: advice from the program first, then from the line, then the
// entry's text.
std::string explain(MessageId id, const ExplainContext& context);

// The field the run messages' examples run on, rows from the top, as cell codes ('A' the executor):
// the executor at b1, a blue cube at a2 and a red one at c2.
inline constexpr std::string_view kExampleField[] = {
    "00000000", "00000000", "00000000", "00000000", "00000000", "00000000", "20300000", "0A000000",
};

} // namespace kuzbrik
