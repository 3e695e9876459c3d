#include "harness.h"

namespace kuzbrik::testing {

Rows emptyRows(int x, int y) {
    Rows rows(kFieldSize, std::string(kFieldSize, '0'));
    rows[y - 1][x - 1] = 'A';
    return rows;
}

Board boardFrom(const Rows& rows) {
    Board board;
    board.startCount = 0;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            TCell& cell = board.taskPole[x][y];
            cell.kind = static_cast<unsigned char>(rows[y - 1][x - 1]);
            cell.letter = "q";
            if (cell.kind == kStart && board.startCount++ == 0) {
                board.posX = x;
                board.posY = y;
            }
            board.pole[x][y] = cell;
            if (cell.kind == kStart) {
                board.pole[x][y].kind = kFree;
            }
        }
    }
    return board;
}

std::string rowOf(const Board& board, int y) {
    std::string row;
    for (int x = 1; x <= kFieldSize; ++x) {
        row += static_cast<char>(board.pole[x][y].kind);
    }
    return row;
}

RunOutcome Harness::run(const std::vector<std::string>& lines, RunMode mode) {
    return runProgram(board, program, state, host, random, lines, mode);
}

} // namespace kuzbrik::testing
