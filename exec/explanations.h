// What each message of the translator and of a run means to a pupil: the likely cause and the right
// form, in a sentence or two. The window and kuzbrik-cli show the same words from this one table.
#pragma once

#include "exec/move_block.h"
#include "lang/line_advice.h"
#include "lang/messages.h"
#include "lang/program_advice.h"

#include <span>
#include <string>
#include <string_view>

namespace kuzbrik {

struct Explanation {
    MessageId id;          // a diagnostic or a failure of a run
    std::string_view text; // the cause and the right form, for any line
    // A short program that shows the message, and the same program put right; empty where the program
    // would be too long to read (the limits of the text).
    std::string_view wrong;
    std::string_view right;
    // What builds advice for the pupil's own program, tried first, and for the pupil's own line; none
    // where the program and the line show nothing beyond the text. A blocked move's advice reads the
    // block the run recorded instead.
    ProgramAdvice program = nullptr;
    LineAdvice line = nullptr;
};

std::span<const Explanation> explanations();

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
