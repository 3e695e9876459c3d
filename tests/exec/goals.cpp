/*
 * Reads the bundled task goals and checks a board against them. readGoals turns each "task: term;
 * term" line into a TaskGoal. failedTerm splits each term at blanks, and termHolds picks the check
 * by its first word, with every cell check going through hasKind. startOf gives the cell that the
 * term "home" compares against.
 */
#include "goals.h"

#include "field/characters.h"
#include "field/field_ops.h"
#include "field/random.h"
#include "text/lines.h"
#include "text/textfile.h"

#include <sstream>

namespace kuzbrik::test {
namespace {

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) {
        if (!trimmed(part).empty()) {
            parts.push_back(trimmed(part));
        }
    }
    return parts;
}

// onField is checked first, so a cell outside the field counts as not matching instead of being
// read; kinds is a set of code characters, so "16" matches either.
bool hasKind(const Board& board, int x, int y, const std::string& kinds) {
    return onField(x, y) && kinds.find(static_cast<char>(board.pole[x][y].kind)) != std::string::npos;
}

int countKinds(const Board& board, int x1, int y1, int x2, int y2, const std::string& kinds) {
    int count = 0;
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; ++y) {
            count += hasKind(board, x, y, kinds) ? 1 : 0;
        }
    }
    return count;
}

bool rowHolds(const Board& board, int y, const std::string& codes) {
    for (int x = 1; x <= kFieldSize; ++x) {
        if (!hasKind(board, x, y, codes.substr(x - 1, 1))) {
            return false;
        }
    }
    // A shorter codes fails at its end, where substr gives "" and nothing matches; a longer one
    // gets through the loop and fails here.
    return codes.size() == kFieldSize;
}

bool wordHolds(const Board& board, int x, int y, const std::string& letters) {
    for (const std::string& letter : splitCharacters(letters)) {
        if (!hasKind(board, x, y, "5") || board.pole[x][y].letter != letter) {
            return false;
        }
        ++x;
    }
    return true;
}

bool termHolds(const std::vector<std::string>& w, const Board& board, Place home) {
    // w.at throws out_of_range for a missing word and stoi throws for a word that is no number;
    // failedTerm catches both and marks the term.
    const auto n = [&w](size_t i) { return std::stoi(w.at(i)); };
    const std::string& name = w.at(0);
    if (name == "executor") {
        return board.posX == n(1) && board.posY == n(2);
    }
    if (name == "home") {
        return board.posX == home.x && board.posY == home.y;
    }
    if (name == "cell") {
        return hasKind(board, n(1), n(2), w.at(3));
    }
    if (name == "row") {
        return rowHolds(board, n(1), w.at(2));
    }
    if (name == "count") {
        return countKinds(board, n(1), n(2), n(3), n(4), w.at(5)) == n(6);
    }
    if (name == "word") {
        return wordHolds(board, n(1), n(2), w.at(3));
    }
    // An unknown term name counts as not holding.
    return false;
}

} // namespace

std::vector<TaskGoal> readGoals(const std::string& path) {
    std::vector<TaskGoal> goals;
    const FileResult file = readTextFile(path);
    for (const std::string& line : splitLines(file.text)) {
        const size_t colon = line.find(':');
        if (line.empty() || line[0] == '#' || colon == std::string::npos) {
            continue;
        }
        // Only the first colon splits, so "t: cell 4 1 6; home" gives task "t" with the terms
        // "cell 4 1 6" and "home".
        goals.push_back({trimmed(line.substr(0, colon)), split(line.substr(colon + 1), ';')});
    }
    return goals;
}

std::string failedTerm(const TaskGoal& goal, const Board& board, Place home) {
    for (const std::string& term : goal.terms) {
        try {
            if (!termHolds(split(term, ' '), board, home)) {
                return term;
            }
        } catch (const std::exception&) {
            return term + " (не понимаю)";
        }
    }
    return "";
}

std::vector<TaskGoal> bundledGoals() {
    // The path is built from KUZBRIK_SOURCE_DIR, so the goals are read from the source tree.
    return readGoals(std::string(KUZBRIK_SOURCE_DIR) + "/tests/solutions/goals.txt");
}

Place startOf(const Board& board, std::uint64_t seed) {
    // Instantiates a copy, so the board passed in is left as it was.
    Board probe = board;
    Random random(seed);
    instantiateField(probe, random);
    return {probe.posX, probe.posY};
}

} // namespace kuzbrik::test
