// A walk steered by hand, written as the move statements a program would need to make it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

// One line per run of equal moves, e.g. "rrrd" -> {"вправо 3", "вниз 1"}. Moves are the directions
// 'u', 'd', 'l' and 'r'; any other character is left out. A single step is written "вправо 1": the
// language has no move without its count.
std::vector<std::string> walkLines(std::string_view moves);

} // namespace kuzbrik
