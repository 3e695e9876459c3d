// The run's timeline: every step of a run kept compactly, so that the board, the executor, the
// selected line and the loop trace can be shown again as they were at any step.
//
// A step is one statement executed or one pass of a loop begun: the unit the run's line limit counts.
// Position k is the state after k steps, just before step k + 1 runs, with that step's line selected;
// the last position is the state the run ended in. The executor is deterministic for a given variant
// (it reads nothing but the board, the program and the run flags), so position k equals the state of
// the same variant run with a limit of k steps.
//
// Storage: positions are kept in chunks of kChunkPositions. A chunk starts from a full snapshot (the
// state before its first position) and holds one small record a position: what changed since the
// position before (line, executor, cells, loop trace entries). A state is the nearest snapshot with
// the records after it replayed, at most one chunk's worth. When more than maxChunks are kept the
// oldest chunk is dropped, so an endless run keeps a bounded memory and its latest steps.
#pragma once

#include "field/board.h"
#include "field/trail.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kuzbrik {

inline constexpr int kBoardCells = kFieldSize * kFieldSize;

// What a cell holds as the timeline keeps it: its code, its letter and, for a cube of unknown colour,
// its four colour digits.
struct CellContent {
    char32_t kind = kFree;
    std::string letter;
    std::array<int, 4> colours{};
    bool operator==(const CellContent&) const = default;
};

// The state at one position.
struct TimelineFrame {
    long long position = 0;
    int line = 0; // the run listing's index of the selected line
    Place executor{1, 1};
    char heading = 'u';
    std::array<CellContent, kBoardCells> cells{}; // index (y - 1) * 8 + (x - 1)
    Trail trail{};
    long long traceCount = 0; // loop trace entries shown
    bool end = false;         // the state the run ended in

    const CellContent& cell(int x, int y) const {
        return cells[static_cast<std::size_t>((y - 1) * 8 + x - 1)];
    }
};

struct CellChange {
    Place place;
    CellContent content;
};

// One position as the trace file shows it: the state's small parts and what changed to reach it.
struct TimelineStep {
    long long position = 0;
    int line = 0;
    Place executor;
    char heading = 'u';
    std::vector<CellChange> changed;
    std::vector<std::string> traceAdded;
    long long traceCount = 0;
    bool end = false;
};

// The board's working field as a frame holds it.
void readBoardCells(const Board& board, std::array<CellContent, kBoardCells>& cells);
// Puts a frame's cells, executor and facing onto a board (offsets cleared); the rest stays.
void applyFrame(const TimelineFrame& frame, Board& board);

class RunTimeline {
public:
    static constexpr int kChunkPositions = 4096;
    static constexpr std::size_t kDefaultMaxChunks = 1024; // about four million positions

    explicit RunTimeline(std::size_t maxChunks = kDefaultMaxChunks);

    // Recording, by the executor.
    void clear();
    void recordStep(const Board& board, int line);
    void recordTraceEntry(std::string_view entry);
    void recordEnd(const Board& board, int line);

    bool empty() const { return chunks_.empty(); }
    // The state at the last position recorded, its trail included: what a board drawn during the
    // run shows.
    const TimelineFrame& latest() const { return current_; }
    bool ended() const { return ended_; }
    long long firstPosition() const; // the oldest position still kept
    long long lastPosition() const;  // -1 when empty

    TimelineFrame frameAt(long long position) const;
    // The last `maxEntries` loop trace entries shown at the position, oldest first.
    std::vector<std::string> traceAt(long long position, std::size_t maxEntries) const;
    // Calls `visit` for every kept position from `from` to `to`, both included, in order.
    void forEachStep(long long from, long long to,
                     const std::function<void(const TimelineStep&)>& visit) const;

    std::size_t memoryBytes() const;

    // Called when a chunk is full, with its first and last position, before it may be dropped: a
    // caller that writes every step out does so here and needs no more memory for a longer run.
    std::function<void(long long first, long long last)> chunkFull;

private:
    struct Chunk {
        long long firstPosition = 0;
        TimelineFrame base; // the state before the chunk's first record
        std::vector<std::uint8_t> records;
        std::string traceText; // the entries added in this chunk, each ended by '\0'
        int count = 0;
    };

    void startChunk();
    void record(const Board& board, int line, bool end, bool wholeBoard);
    std::size_t chunkIndexOf(long long position) const;
    const Chunk& chunkOf(long long position) const;

    std::size_t maxChunks_;
    std::deque<Chunk> chunks_;
    TimelineFrame current_; // the state at the last position recorded
    bool started_ = false;
    bool ended_ = false;
    std::string pendingTrace_; // entries added since the last position
    int pendingTraceCount_ = 0;
};

} // namespace kuzbrik
