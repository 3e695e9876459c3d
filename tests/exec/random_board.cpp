/*
 * Builds random task boards and checks one finished run against the promises listed in the header.
 * randomTaskBoard fills every inner cell of taskPole from kKinds and then places the starts.
 * brokenRunPromise compares the instantiated board with the board after the run, and also checks
 * the shared RunState, the host's status line and the outcome; it returns the text of the first
 * check that fails.
 */
#include "random_board.h"

#include "lang/messages.h"

#include <algorithm>
#include <array>
#include <map>

namespace kuzbrik::testing {
namespace {

// Each character has the same chance of being drawn, so a kind written more often is drawn more
// often: '0' stands ten times among 23 characters.
constexpr std::string_view kKinds = "0000000000123456777789B";

void placeStarts(Board& board, Random& random) {
    board.startCount = 1 + random.below(3);
    // placed grows only for a new start, so a draw that lands on an existing start is retried. The
    // loop ends with startCount distinct start cells, each one replacing whatever kind was drawn
    // there.
    for (int placed = 0; placed < board.startCount;) {
        TCell& cell = board.taskPole[1 + random.below(kFieldSize)][1 + random.below(kFieldSize)];
        if (cell.kind != kStart) {
            cell.kind = kStart;
            ++placed;
        }
    }
}

// A '9' cell lists at least one colour 1..4, and digits up to 6.
void fillColours(TCell& cell, Random& random) {
    for (int i = 1; i <= 4; ++i) {
        cell.colors[i] = 1 + random.below(6);
    }
    // All four slots first get 1..6, then one slot chosen at random is redrawn from 1..4, which
    // keeps the promise above.
    cell.colors[1 + random.below(4)] = 1 + random.below(4);
}

std::map<char32_t, int> kindCounts(const Board& board) {
    std::map<char32_t, int> counts;
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            // Only inner cells are counted. Comparing two such maps compares the multisets of
            // kinds, so cubes that moved but were neither made nor lost still match.
            ++counts[board.pole[x][y].kind];
        }
    }
    return counts;
}

bool hasOffsets(const Board& board) {
    // The bounds include the border ring, indices 0 and kFieldSize + 1.
    for (int x = 0; x <= kFieldSize + 1; ++x) {
        for (int y = 0; y <= kFieldSize + 1; ++y) {
            if (board.pole[x][y].dx != 0 || board.pole[x][y].dy != 0) {
                return true;
            }
        }
    }
    return board.posDX != 0 || board.posDY != 0;
}

bool isKnownRunMessage(const std::string& text) {
    for (auto id = static_cast<int>(MessageId::NoCubesSeen); id <= static_cast<int>(MessageId::BlockedRight);
         ++id) {
        // rfind at position 0 is a prefix test, so a known message followed by more text still
        // counts. The loop takes every identifier whose value lies between NoCubesSeen and
        // BlockedRight.
        if (text.rfind(messageText(static_cast<MessageId>(id)), 0) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

Board randomTaskBoard(Random& random) {
    Board board;
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            TCell& cell = board.taskPole[x][y];
            cell.kind = static_cast<unsigned char>(kKinds[static_cast<size_t>(random.below(kKinds.size()))]);
            cell.letter = cell.kind == kLetterCube ? "Ж" : "q";
            if (cell.kind == kUnknownColour) {
                fillColours(cell, random);
            }
        }
    }
    // Starts are placed after the kinds, so a start can replace a cube or a wall drawn there.
    placeStarts(board, random);
    return board;
}

std::string brokenRunPromise(const Board& instantiated, const Board& after, const RunState& state,
                             const HeadlessHost& host, const RunOutcome& outcome) {
    if (state.runActive || state.debugStep != kNoDebug) {
        return "the run state was not restored";
    }
    if (!onField(after.posX, after.posY) || after.pole[after.posX][after.posY].kind != kFree) {
        return "the executor does not stand on a free cell of the field";
    }
    if (kindCounts(instantiated) != kindCounts(after)) {
        return "moves made or lost cubes";
    }
    if (hasOffsets(after)) {
        return "animation offsets left after a headless run";
    }
    const std::string status = host.statusText();
    // A failed translation must show its diagnostic exactly, and it skips the known-message check
    // below.
    if (outcome.end == RunEnd::TranslationFailed) {
        return status == outcome.translation.diagnostic ? "" : "the diagnostic is not in the status line";
    }
    if (!status.empty() && !isKnownRunMessage(status)) {
        return "unknown status: " + status;
    }
    return "";
}

} // namespace kuzbrik::testing
