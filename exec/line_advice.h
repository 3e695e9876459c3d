// Advice made from the pupil's own line: what in it draws the message and the line put right.
#pragma once

#include <string>
#include <string_view>

namespace kuzbrik {

// The advice for the message on this line (as typed, tabs and comments included), or empty when the
// line shows nothing beyond what the message's general explanation says.
std::string lineAdvice(std::string_view message, std::string_view line);

} // namespace kuzbrik
