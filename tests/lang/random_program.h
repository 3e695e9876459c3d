// A seeded generator of random programs: mostly well-formed, with random damage, for tests that feed
// the translator (and the executor) arbitrary text.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kuzbrik::testing {

class RandomProgram {
public:
    explicit RandomProgram(std::uint32_t seed) : random_(seed) {}

    // Lines of one program. damage: the chance of each line being spoiled.
    std::vector<std::string> generate(double damage);

private:
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    std::string pick(const std::vector<std::string>& words) {
        return words[static_cast<size_t>(below(static_cast<int>(words.size())))];
    }

    std::string expression();
    std::string condition(bool colon, int choiceKind);
    void body(int depth);
    void statement(int depth);
    std::string spoil(const std::string& line);

    std::mt19937 random_;
    std::vector<std::string> lines_;
    std::vector<std::string> loopNames_;
    std::vector<std::string> procedures_;
};

} // namespace kuzbrik::testing
