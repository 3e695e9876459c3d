// The words of the goal language: how a teacher's word is recognised whatever its case and ending,
// and how a kind of cell is named back in a message.
#pragma once

#include "verify/goal.h"

#include <optional>
#include <string>
#include <string_view>

namespace kuzbrik {

// The word as it is looked up: lower case, ё read as е.
std::string keywordForm(std::string_view word);

// Lower case of Latin and Cyrillic letters, ё kept: for comparing the letters of a word.
std::string lowerCase(std::string_view text);

// A colour word in any of its endings ("красный", "красных", "зелёные"): the kind it names.
std::optional<CellKind> colourWord(std::string_view keyword);
bool isCubeWord(std::string_view keyword);  // кубик, кубика, кубики, кубиков
bool isWallWord(std::string_view keyword);  // стена, стены, стен, стенка ...
bool isEmptyWord(std::string_view keyword); // пусто, пустая, пустые, пустых ...
bool isCellWord(std::string_view keyword);  // клетка, клетки, клеток (after "пустая")
bool isLetterWord(std::string_view keyword); // буквой, буквами (after "кубик с")

enum class Gender { Masculine, Feminine, Neuter };

// A kind named for a count: "1 серый кубик", "3 серых кубика", "5 серых кубиков", and as the one
// thing a cell holds: "серый кубик", "пусто".
struct KindNames {
    std::string_view one;
    std::string_view few;
    std::string_view many;
    std::string_view inCell;
    Gender gender;
};
const KindNames& kindNames(CellKind kind);

// The form of a count's noun: one for 1, 21, ...; few for 2..4, 22..24, ...; many otherwise.
std::string_view countForm(const KindNames& names, int count);

} // namespace kuzbrik
