// Names of cells as the board labels them: columns a..h from the left, rows 1..8 from the bottom.
// Inside the program rows count from the top, so the label of row y is 9 - y.
#pragma once

#include "field/board.h"

#include <optional>
#include <string>
#include <string_view>

namespace kuzbrik {

std::string placeName(Place place); // (8, 1) -> "h8"
std::string columnName(int x);      // 1 -> "a"
int rowLabel(int y);                // 1 -> 8

// "h8" -> (8, 1). Capital letters are accepted, and so are the Cyrillic letters а, с and е, which
// look the same as a, c and e on a keyboard with Russian letters. Nothing for any other text.
std::optional<Place> parsePlace(std::string_view text);
std::optional<int> parseColumn(std::string_view text); // "a".."h" -> 1..8
std::optional<int> parseRow(std::string_view text);    // "1".."8" (from the bottom) -> y 8..1

} // namespace kuzbrik
