// Cost of one field instantiation against the plain grid copy of a reset, on boards of rising difficulty.
#include "field/field_ops.h"
#include "ratios.h"

namespace {

using namespace kuzbrik;

void setCell(Board& board, int x, int y, char32_t kind, std::array<int, 5> colors = {}) {
    board.taskPole[x][y].kind = kind;
    board.taskPole[x][y].colors = colors;
}

// 0: the start-up board; 1: a typical task (three starts, four unknown colours, three hidden regions
// joined by walls); 2: every cell hidden except one start, one region of 63 cells.
Board makeBoard(int variant) {
    Board board;
    startupField(board);
    if (variant == 1) {
        setCell(board, 8, 8, kStart);
        setCell(board, 4, 1, kStart);
        board.startCount = 3;
        for (int i = 1; i <= 4; ++i) {
            setCell(board, i + 1, 6, kUnknownColour, {0, 1, 2, i, 5});
        }
        for (int y = 2; y <= 4; ++y) {
            setCell(board, 3, y, y == 3 ? kWall : kHidden);
            setCell(board, 6, y, kHidden);
        }
        setCell(board, 8, 3, kHidden);
        setCell(board, 1, 8, kWall);
    } else if (variant == 2) {
        for (int x = 1; x <= kFieldSize; ++x) {
            for (int y = 1; y <= kFieldSize; ++y) {
                setCell(board, x, y, x == 1 && y == 1 ? kStart : kHidden);
            }
        }
    }
    resetField(board);
    return board;
}

void BM_ResetField(benchmark::State& state) {
    Board board = makeBoard(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        resetField(board);
        benchmark::DoNotOptimize(board.pole[1][1].kind);
    }
}

void BM_InstantiateField(benchmark::State& state) {
    Board board = makeBoard(static_cast<int>(state.range(0)));
    Random random(1);
    for (auto _ : state) {
        instantiateField(board, random);
        benchmark::DoNotOptimize(board.posX);
    }
}

} // namespace

BENCHMARK(BM_ResetField)->DenseRange(0, 2);
BENCHMARK(BM_InstantiateField)->DenseRange(0, 2);

int main(int argc, char** argv) {
    return kuzbrik::bench::runWithRatios(argc, argv,
                                         {{"BM_InstantiateField/0", "BM_ResetField/0"},
                                          {"BM_InstantiateField/1", "BM_ResetField/1"},
                                          {"BM_InstantiateField/2", "BM_ResetField/2"}});
}
