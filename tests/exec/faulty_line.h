// A seeded generator of the mistakes pupils make in one line: a count that is no number ("2*3",
// "1.5", "(2)", "два"), a name outside its loop, a word glued to its number, capitals, Latin letters,
// a letter left out, a missing last word, a procedure's name in two words, a condition of the
// other kind of choice.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kuzbrik::testing {

class FaultyLine {
public:
    explicit FaultyLine(std::uint32_t seed) : random_(seed) {}

    // The line spoiled in one of the ways its first word allows; the line itself when it allows none.
    // `procedures` are the names the program describes.
    std::string spoil(const std::string& line, const std::vector<std::string>& procedures);

private:
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    const std::string& pick(const std::vector<std::string>& items) {
        return items[static_cast<size_t>(below(static_cast<int>(items.size())))];
    }
    std::string spoilCount(const std::string& keyword, const std::string& rest);
    std::string spoilWord(const std::string& line);

    std::mt19937 random_;
};

// The words of a line split at blanks.
std::vector<std::string> splitWords(const std::string& line);

} // namespace kuzbrik::testing
