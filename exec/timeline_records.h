// The small record a timeline keeps for each position: what changed since the position before. The
// same code writes a record while recording and replays it onto a frame while reading.
#pragma once

#include "exec/run_timeline.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kuzbrik {

// What changed to reach a position; the cells are those that differ, with their new contents.
struct RecordChange {
    int lineDelta = 0;
    bool executorChanged = false;
    Place executor;
    char heading = 'u';
    std::vector<std::pair<int, CellContent>> cells; // cell index, new contents
    int traceAdded = 0;
    bool end = false;
};

void writeRecord(std::vector<std::uint8_t>& out, const RecordChange& change);
// Reads the record at `offset` into `change` and returns the offset after it.
std::size_t readRecord(const std::vector<std::uint8_t>& in, std::size_t offset, RecordChange& change);
// Moves the frame on by the change: the next position.
void applyRecord(TimelineFrame& frame, const RecordChange& change);

} // namespace kuzbrik
