// The explanation of a blocked move: which way, how far, and what stood in the way.
#pragma once

#include "exec/move_block.h"
#include "lang/messages.h"

#include <string>
#include <string_view>

namespace kuzbrik {

// The advice for a blocked move's message, its count read from the text as shown. With the block the
// run recorded it names the one cause and where the executor stopped; without it (a message read back
// later) it lists what may block a move. Empty for any other message and for a text without its count.
std::string blockedMoveAdvice(MessageId id, std::string_view shown, const MoveBlock* block);

} // namespace kuzbrik
