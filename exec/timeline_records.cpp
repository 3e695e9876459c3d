/*
 * Encodes a RecordChange as bytes and back, and applies it to a frame. writeRecord puts a flag
 * byte saying which parts changed, then only those parts in a fixed order: line delta, executor
 * byte, cells, trace count. readRecord reads them in the same order, so the two must change
 * together. Numbers use seven bits a byte, with signed values zigzagged first, and the reader
 * clamps counts, lengths and indexes to the bytes and cells there are. applyRecord moves a frame
 * one position on and extends its trail along the executor's path.
 */
#include "exec/timeline_records.h"

#include <algorithm>

namespace kuzbrik {
namespace {

// One bit for each part present in the record; kEnd marks the run's final state.
enum RecordFlags : std::uint8_t {
    kLineChanged = 1,
    kExecutorChanged = 2,
    kCellsChanged = 4,
    kTraceAdded = 8,
    kEnd = 16,
};

// A heading's index here is its two-bit code in the executor byte. A heading not listed is written
// as 0 and read back as 'u'.
constexpr std::array<char, 4> kHeadings{'u', 'd', 'l', 'r'};

// Seven bits a byte, lowest first, with the top bit set on every byte but the last: 300 is written
// as 0xAC 0x02.
void writeNumber(std::vector<std::uint8_t>& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

std::uint64_t readNumber(const std::vector<std::uint8_t>& in, std::size_t& offset) {
    std::uint64_t value = 0;
    // Stops at a byte without the top bit, at the end of the bytes, or after ten bytes, and
    // returns what was read so far.
    for (int shift = 0; offset < in.size() && shift < 64; shift += 7) {
        const std::uint8_t byte = in[offset++];
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            break;
        }
    }
    return value;
}

// Small magnitudes of either sign become small numbers: 0, -1, 1, -2 give 0, 1, 2, 3, and -3 gives
// 5.
std::uint64_t zigzag(int value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value < 0 ? -1 : 0);
}

// The reverse mapping: 5 gives 2 XOR -1 = -3.
int unzigzag(std::uint64_t value) {
    return static_cast<int>(static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1));
}

std::uint8_t headingCode(char heading) {
    const auto* found = std::find(kHeadings.begin(), kHeadings.end(), heading);
    return found == kHeadings.end() ? 0 : static_cast<std::uint8_t>(found - kHeadings.begin());
}

// The index takes one byte. The letter follows as its length, then its bytes. Colour digits come
// last, only for a cube of unknown colour, as readCell expects.
void writeCell(std::vector<std::uint8_t>& out, int index, const CellContent& content) {
    out.push_back(static_cast<std::uint8_t>(index));
    writeNumber(out, content.kind);
    writeNumber(out, content.letter.size());
    out.insert(out.end(), content.letter.begin(), content.letter.end());
    if (content.kind == kUnknownColour) {
        for (int colour : content.colours) {
            writeNumber(out, zigzag(colour));
        }
    }
}

std::pair<int, CellContent> readCell(const std::vector<std::uint8_t>& in, std::size_t& offset) {
    std::pair<int, CellContent> cell;
    // The index is clamped to the last cell and the letter's length to the bytes left, so damaged
    // bytes still give a cell inside the frame.
    cell.first = std::min<int>(in[offset++], kBoardCells - 1);
    cell.second.kind = static_cast<char32_t>(readNumber(in, offset));
    const std::size_t length = std::min<std::size_t>(readNumber(in, offset), in.size() - offset);
    cell.second.letter.assign(in.begin() + static_cast<std::ptrdiff_t>(offset),
                              in.begin() + static_cast<std::ptrdiff_t>(offset + length));
    offset += length;
    if (cell.second.kind == kUnknownColour) {
        for (int& colour : cell.second.colours) {
            colour = unzigzag(readNumber(in, offset));
        }
    }
    return cell;
}

// The cells from `from` up to `to`, which lie on one row or column, are left towards `to`; `to` is
// stood on. A jump that is not straight marks only the cell reached.
void walkTrail(TimelineFrame& frame, Place to) {
    const Place from = frame.executor;
    const int dx = (to.x > from.x) - (to.x < from.x);
    const int dy = (to.y > from.y) - (to.y < from.y);
    // Only a move along one row or column (exactly one of dx and dy nonzero) leaves a trail. From
    // (2, 3) to (5, 3), the cells (2, 3), (3, 3) and (4, 3) get the 'r' bit and visited, then (5,
    // 3) is marked visited. Cells off the field are skipped.
    if ((dx == 0) != (dy == 0)) {
        const char direction = dx > 0 ? 'r' : dx < 0 ? 'l' : dy > 0 ? 'd' : 'u';
        for (Place at = from; at != to; at = {at.x + dx, at.y + dy}) {
            if (onField(at.x, at.y)) {
                frame.trail[static_cast<std::size_t>((at.y - 1) * kFieldSize + at.x - 1)] |=
                    static_cast<std::uint8_t>(trailBit(direction) | kTrailVisited);
            }
        }
    }
    if (onField(to.x, to.y)) {
        frame.trail[static_cast<std::size_t>((to.y - 1) * kFieldSize + to.x - 1)] |= kTrailVisited;
    }
}

} // namespace

void writeRecord(std::vector<std::uint8_t>& out, const RecordChange& change) {
    std::uint8_t flags = 0;
    flags |= change.lineDelta != 0 ? kLineChanged : 0;
    flags |= change.executorChanged ? kExecutorChanged : 0;
    flags |= change.cells.empty() ? 0 : kCellsChanged;
    flags |= change.traceAdded != 0 ? kTraceAdded : 0;
    flags |= change.end ? kEnd : 0;
    // The flag byte comes first so the reader knows which parts follow; a step that changed
    // nothing takes just this one byte.
    out.push_back(flags);
    if (change.lineDelta != 0) {
        writeNumber(out, zigzag(change.lineDelta));
    }
    if (change.executorChanged) {
        const int cell = (change.executor.y - 1) * kFieldSize + change.executor.x - 1;
        // The cell index goes in the low six bits and the heading code in the top two: cell 10
        // facing 'l' (code 2) gives 10 | 2 << 6 = 138.
        out.push_back(static_cast<std::uint8_t>((cell & 63) | headingCode(change.heading) << 6));
    }
    if (!change.cells.empty()) {
        writeNumber(out, change.cells.size());
        for (const auto& [index, content] : change.cells) {
            writeCell(out, index, content);
        }
    }
    if (change.traceAdded != 0) {
        writeNumber(out, static_cast<std::uint64_t>(change.traceAdded));
    }
}

std::size_t readRecord(const std::vector<std::uint8_t>& in, std::size_t offset, RecordChange& change) {
    // Reset first so any part not flagged reads as unchanged. Executor and heading keep their old
    // values, but executorChanged says to ignore them. Past the end, an empty change comes back
    // with the offset unchanged.
    change.lineDelta = 0;
    change.executorChanged = false;
    change.cells.clear(); // keeps its room for the next record
    change.traceAdded = 0;
    change.end = false;
    if (offset >= in.size()) {
        return offset;
    }
    const std::uint8_t flags = in[offset++];
    if ((flags & kLineChanged) != 0) {
        change.lineDelta = unzigzag(readNumber(in, offset));
    }
    if ((flags & kExecutorChanged) != 0 && offset < in.size()) {
        const std::uint8_t byte = in[offset++];
        change.executorChanged = true;
        // Decodes the byte written above: 138 gives cell 138 & 63 = 10 and heading kHeadings[2] =
        // 'l'.
        change.executor = {(byte & 63) % kFieldSize + 1, (byte & 63) / kFieldSize + 1};
        change.heading = kHeadings[byte >> 6];
    }
    if ((flags & kCellsChanged) != 0) {
        // The count is capped at one entry per cell, and the loop stops when the bytes run out.
        const std::uint64_t count = std::min<std::uint64_t>(readNumber(in, offset), kBoardCells);
        for (std::uint64_t i = 0; i < count && offset < in.size(); ++i) {
            change.cells.push_back(readCell(in, offset));
        }
    }
    if ((flags & kTraceAdded) != 0) {
        change.traceAdded = static_cast<int>(readNumber(in, offset));
    }
    change.end = (flags & kEnd) != 0;
    return offset;
}

void applyRecord(TimelineFrame& frame, const RecordChange& change) {
    ++frame.position;
    frame.line += change.lineDelta;
    if (change.executorChanged) {
        // The trail is walked before the executor is updated, since walkTrail starts from the old
        // place.
        walkTrail(frame, change.executor);
        frame.executor = change.executor;
        frame.heading = change.heading;
    }
    for (const auto& [index, content] : change.cells) {
        frame.cells[static_cast<std::size_t>(index)] = content;
    }
    frame.traceCount += change.traceAdded;
    // Set from the flag on every record, so only a record written with end true leaves the frame
    // marked as ended.
    frame.end = change.end;
}

} // namespace kuzbrik
