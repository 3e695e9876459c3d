// Texts of any script turned into what a test's name or its printed value may hold.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kuzbrik::testing {

// Words of [A-Za-z0-9] joined by '_': Cyrillic letters transliterated, a sign before a number spelled
// out, controls and bytes that are not UTF-8 written as xNN, other characters as uNNNN, punctuation
// dropped. Never empty, never longer than `limit`.
std::string identifierOf(std::string_view text, std::size_t limit = 64);

// The text as it is, but with controls and bytes that are not UTF-8 written as \xNN, so that printing
// it cannot garble a terminal.
std::string printableText(std::string_view text);

// The name itself for the first case of that name in an instantiation, the name with _2, _3 ... for
// the later ones. gtest names the cases of one instantiation in a row from index 0, which starts a
// new set of names.
std::string uniqueCaseName(const std::string& name, std::size_t index);

} // namespace kuzbrik::testing
