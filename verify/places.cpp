/*
 * Converts between a cell's (x, y) and the label the board shows. Column letters a..h map to x
 * 1..8, and a row digit maps to y through kFieldSize + 1 - label. rowLabel undoes this.
 * leadingColumn reads a column letter (Latin, capital or a Cyrillic look-alike) and reports its
 * length in bytes. parsePlace then reads the row from the bytes after it, and parseColumn requires
 * the letter to be the whole text.
 */
#include "verify/places.h"

namespace kuzbrik {
namespace {

// The Cyrillic letters that look like Latin column letters, in UTF-8.
struct LookAlike {
    std::string_view cyrillic;
    char latin;
};
// Each Cyrillic letter here takes two bytes in UTF-8, so "с3" has column 3 with length 2, and the
// row is read from "3".
constexpr LookAlike kLookAlikes[] = {
    {"а", 'a'}, {"А", 'a'}, {"с", 'c'}, {"С", 'c'}, {"е", 'e'}, {"Е", 'e'},
};

// The column letter at the start of the text and how many bytes it takes.
std::optional<std::pair<int, std::size_t>> leadingColumn(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    char letter = text.front();
    std::size_t length = 1;
    // When nothing matches, letter stays the first byte with length 1. A byte outside 'a'..'h' and
    // 'A'..'H', such as the first byte of another Cyrillic letter, then gives nothing.
    for (const LookAlike& alike : kLookAlikes) {
        if (text.substr(0, alike.cyrillic.size()) == alike.cyrillic) {
            letter = alike.latin;
            length = alike.cyrillic.size();
        }
    }
    if (letter >= 'A' && letter <= 'H') {
        letter = static_cast<char>(letter - 'A' + 'a');
    }
    if (letter < 'a' || letter > 'h') {
        return std::nullopt;
    }
    return std::make_pair(letter - 'a' + 1, length);
}

} // namespace

std::string columnName(int x) {
    return std::string(1, static_cast<char>('a' + x - 1));
}

int rowLabel(int y) {
    return kFieldSize + 1 - y;
}

std::string placeName(Place place) {
    return columnName(place.x) + std::to_string(rowLabel(place.y));
}

std::optional<int> parseColumn(std::string_view text) {
    const auto column = leadingColumn(text);
    // The letter must take the whole text: "c" gives 3, but "cc" or "c3" give nothing.
    if (!column || column->second != text.size()) {
        return std::nullopt;
    }
    return column->first;
}

std::optional<int> parseRow(std::string_view text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '8') {
        return std::nullopt;
    }
    // rowLabel is the inverse of this: the label '3' gives y = kFieldSize - 2, and rowLabel of
    // that y gives 3 again.
    return kFieldSize + 1 - (text[0] - '0');
}

std::optional<Place> parsePlace(std::string_view text) {
    const auto column = leadingColumn(text);
    if (!column) {
        return std::nullopt;
    }
    const std::optional<int> y = parseRow(text.substr(column->second));
    if (!y) {
        return std::nullopt;
    }
    return Place{column->first, *y};
}

} // namespace kuzbrik
