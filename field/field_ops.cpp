#include "field/field_ops.h"

#include <vector>

namespace kuzbrik {

namespace {

// Calls visit(x, y, cell) for every play cell, x = 1..8 and within each x, y = 1..8: the scan order
// on which the order of the choices depends.
template <typename Visit> void forEachPlayCell(Grid& grid, Visit visit) {
    for (int x = 1; x <= kFieldSize; ++x) {
        for (int y = 1; y <= kFieldSize; ++y) {
            visit(x, y, grid[x][y]);
        }
    }
}

int countKind(Grid& grid, char32_t kind) {
    int count = 0;
    forEachPlayCell(grid, [&](int, int, const TCell& cell) { count += cell.kind == kind ? 1 : 0; });
    return count;
}

void copyTaskCells(Board& board) {
    forEachPlayCell(board.pole, [&](int x, int y, TCell& cell) {
        cell = board.taskPole[x][y];
        cell.dx = 0;
        cell.dy = 0;
    });
}

// The colours 1..4 that a '9' cell lists, each once, in ascending order.
std::vector<int> colourCandidates(const TCell& cell) {
    std::vector<int> candidates;
    for (int colour = 1; colour <= 4; ++colour) {
        for (int i = 1; i <= 4; ++i) {
            if (cell.colors[i] == colour) {
                candidates.push_back(colour);
                break;
            }
        }
    }
    return candidates;
}

void chooseColour(TCell& cell, Chooser& chooser) {
    const std::vector<int> candidates = colourCandidates(cell);
    // A loaded field always lists a colour; a cell that lists none still must not stay unknown.
    if (candidates.empty()) {
        cell.kind = kGrayCube;
        return;
    }
    const int colour =
        candidates[static_cast<std::size_t>(chooser.choose(static_cast<int>(candidates.size())))];
    cell.kind = static_cast<char32_t>(U'0' + colour);
}

void copyAndColour(Board& board, Chooser& chooser) {
    forEachPlayCell(board.pole, [&](int x, int y, TCell& cell) {
        cell = board.taskPole[x][y];
        if (cell.kind == kUnknownColour) {
            chooseColour(cell, chooser);
        }
        cell.dx = 0;
        cell.dy = 0;
    });
}

// Turns the marked hidden cells of one region into one gray cube, chosen uniformly, and walls.
void resolveRegion(Grid& grid, Chooser& chooser) {
    const int chosen = 1 + chooser.choose(countKind(grid, kMarkedHidden));
    int number = 0;
    forEachPlayCell(grid, [&](int, int, TCell& cell) {
        if (cell.kind == kMarkedHidden) {
            ++number;
            cell.kind = number == chosen ? kGrayCube : kWall;
        }
    });
}

void resolveRegions(Grid& grid, Chooser& chooser) {
    forEachPlayCell(grid, [&](int x, int y, const TCell& cell) {
        if (cell.kind == kHidden) {
            markRegion(grid, x, y);
            resolveRegion(grid, chooser);
        }
    });
    // Region walls stay marked until every region is done, so that no later region crosses them.
    forEachPlayCell(grid, [](int, int, TCell& cell) {
        if (cell.kind == kMarkedWall) {
            cell.kind = kWall;
        }
    });
}

// Frees every start cell and puts the executor on one of them, chosen uniformly. The count is taken
// from the grid itself, which equals startCount for every loaded field and cannot point past the
// last start cell for a malformed one.
void chooseStart(Board& board, Chooser& chooser) {
    const int starts = countKind(board.pole, kStart);
    if (starts == 0) {
        return;
    }
    const int chosen = 1 + chooser.choose(starts);
    int number = 0;
    forEachPlayCell(board.pole, [&](int x, int y, TCell& cell) {
        if (cell.kind != kStart) {
            return;
        }
        cell.kind = kFree;
        if (++number == chosen) {
            board.posX = x;
            board.posY = y;
        }
    });
}

} // namespace

void startupField(Board& board) {
    forEachPlayCell(board.taskPole, [](int, int, TCell& cell) {
        cell = TCell{};
        cell.kind = kFree;
        cell.letter = "q";
    });
    board.taskPole[1][1].kind = kStart;
    board.startCount = 1;
    board.heading = 'u';
    resetField(board);
}

void resetField(Board& board) {
    copyTaskCells(board);
    board.posDX = 0;
    board.posDY = 0;
    board.heading = 'u';
}

void instantiateField(Board& board, Chooser& chooser) {
    copyAndColour(board, chooser);
    resolveRegions(board.pole, chooser);
    chooseStart(board, chooser);
}

void markRegion(Grid& grid, int x, int y) {
    if (!onField(x, y)) {
        return;
    }
    TCell& cell = grid[x][y];
    if (cell.kind == kHidden) {
        cell.kind = kMarkedHidden;
    } else if (cell.kind == kWall) {
        cell.kind = kMarkedWall;
    } else {
        return;
    }
    static constexpr int kNeighbours[8][2] = {{-1, 0}, {0, -1}, {0, 1},  {1, 0},
                                              {1, 1},  {1, -1}, {-1, 1}, {-1, -1}};
    for (const auto& step : kNeighbours) {
        markRegion(grid, x + step[0], y + step[1]);
    }
}

} // namespace kuzbrik
