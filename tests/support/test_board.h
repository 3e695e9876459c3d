// Boards for tests, drawn as text: eight rows of cell codes, as a field file has them. Header-only,
// for the test programs that link the field model.
#pragma once

#include "field/board.h"
#include "field/field_ops.h"
#include "text/utf8.h"

#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik::testing {

// Eight rows y = 1..8 (the top row first), each eight cell codes x = 1..8.
using Rows = std::vector<std::string>;

// An empty field ('0' cells) with a start cell 'A' at (x, y).
inline Rows emptyRows(int x, int y) {
    Rows rows(kFieldSize, std::string(kFieldSize, '0'));
    rows[y - 1][x - 1] = 'A';
    return rows;
}

// The cells the rows draw. Every cell's letter is "q", as field files write it, but lettered cubes
// ('5') take the characters of `letters` in turn, left to right and top to bottom, while they last.
inline Grid cellsFrom(const Rows& rows, std::string_view letters = {}) {
    const std::vector<std::string> characters = splitCharacters(letters);
    std::size_t next = 0;
    Grid cells;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            TCell& cell = cells[x][y];
            cell.kind = static_cast<unsigned char>(rows[y - 1][x - 1]);
            cell.letter = cell.kind == kLetterCube && next < characters.size() ? characters[next++] : "q";
        }
    }
    return cells;
}

// A task's board as a loaded task has it: the task's cells, their start count and the working field
// reset from them, start cells and all.
inline Board taskBoard(const Grid& cells) {
    Board board;
    board.taskPole = cells;
    board.startCount = 0;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            board.startCount += cells[x][y].kind == kStart ? 1 : 0;
        }
    }
    resetField(board);
    return board;
}

// The board of a task drawn as rows, ready to run: the executor stands on the first start cell 'A'
// (top row first), and every start cell is a free cell of the working field.
inline Board boardFrom(const Rows& rows, std::string_view letters = {}) {
    Board board = taskBoard(cellsFrom(rows, letters));
    bool placed = false;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            TCell& cell = board.pole[x][y];
            if (cell.kind == kStart) {
                cell.kind = kFree;
                if (!placed) {
                    board.posX = x;
                    board.posY = y;
                    placed = true;
                }
            }
        }
    }
    return board;
}

// The eight cell codes of row y of the working field.
inline std::string rowOf(const Board& board, int y) {
    std::string row;
    for (int x = 1; x <= kFieldSize; ++x) {
        row += static_cast<char>(board.pole[x][y].kind);
    }
    return row;
}

} // namespace kuzbrik::testing
