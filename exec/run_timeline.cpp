/*
 * Records a run step by step into chunks of compact records and rebuilds any kept position from
 * them. The executor calls recordStep after each step, recordTraceEntry for loop trace text, and
 * recordEnd once at the finish. record() compares the board with current_, the frame at the last
 * position, writes the difference through writeRecord, and moves current_ on with applyRecord.
 * Each chunk keeps the frame before its first record as its base, so frameAt, traceAt and
 * forEachStep replay at most one chunk's records from that base. The free functions convert
 * between the board's cells and a frame's CellContent array.
 */
#include "exec/run_timeline.h"

#include "exec/timeline_records.h"

#include <algorithm>

namespace kuzbrik {
namespace {

// Cell (x, y), both counted from 1, to its place in a frame's cell array, row after row: (3, 2)
// gives kFieldSize + 2.
std::size_t cellIndex(int x, int y) {
    return static_cast<std::size_t>((y - 1) * kFieldSize + x - 1);
}

// Kind and letter must match. The four colour digits are compared only for a cube of unknown
// colour, against the board's colors from index 1 on, since contentOf keeps those and nothing
// else; colours of other kinds are never compared.
bool sameContent(const TCell& cell, const CellContent& content) {
    if (cell.kind != content.kind || cell.letter != content.letter) {
        return false;
    }
    return cell.kind != kUnknownColour ||
           std::equal(content.colours.begin(), content.colours.end(), cell.colors.begin() + 1);
}

// For any other kind the colours stay all zero, so two contents of the same kind and letter
// compare equal whatever the board's colors hold.
CellContent contentOf(const TCell& cell) {
    CellContent content{cell.kind, cell.letter, {}};
    if (cell.kind == kUnknownColour) {
        std::copy(cell.colors.begin() + 1, cell.colors.end(), content.colours.begin());
    }
    return content;
}

// The cells a step may have changed: only a move changes the field, and it shifts cells along the
// row or column it walked.
void compareCells(const Board& board, const TimelineFrame& before, Place after, bool wholeBoard,
                  RecordChange& change) {
    // A cell that differs is kept with its index and its new contents, and writeRecord then stores
    // them.
    const auto compare = [&](int x, int y) {
        if (!sameContent(board.pole[x][y], before.cell(x, y))) {
            change.cells.emplace_back(static_cast<int>(cellIndex(x, y)), contentOf(board.pole[x][y]));
        }
    };
    const bool sameRow = after.y == before.executor.y;
    const bool sameColumn = after.x == before.executor.x;
    // When both coordinates changed (a jump), or for the end record, every cell is compared. A
    // move along a row compares only that row, and a move along a column only that column. A turn
    // on the spot changes neither coordinate and compares nothing. From (2, 5) to (6, 5) the row
    // is the same and the column is not, so only row 5 is scanned.
    if (wholeBoard || (!sameRow && !sameColumn)) {
        for (int y = 1; y <= kFieldSize; ++y) {
            for (int x = 1; x <= kFieldSize; ++x) {
                compare(x, y);
            }
        }
    } else if (!sameColumn) {
        for (int x = 1; x <= kFieldSize; ++x) {
            compare(x, after.y);
        }
    } else if (!sameRow) {
        for (int y = 1; y <= kFieldSize; ++y) {
            compare(after.x, y);
        }
    }
}

// Splits off the entries of `text` (each ended by '\0') from `from` on, at most `count` of them.
std::vector<std::string> entriesOf(const std::string& text, std::size_t& from, long long count) {
    std::vector<std::string> entries;
    // Each call continues from `from` and moves it past the last terminator, so successive calls
    // walk the text entry by entry in recorded order. A text without a final '\0' gives its rest
    // as the last entry; a count of zero or less gives nothing.
    for (long long i = 0; i < count && from < text.size(); ++i) {
        const std::size_t end = std::min(text.find('\0', from), text.size());
        entries.emplace_back(text, from, end - from);
        from = end + 1;
    }
    return entries;
}

} // namespace

void readBoardCells(const Board& board, std::array<CellContent, kBoardCells>& cells) {
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            cells[cellIndex(x, y)] = contentOf(board.pole[x][y]);
        }
    }
}

// Offsets are cleared so the executor and the cells stand still on their places. Colour digits are
// written only for cubes of unknown colour, and other cells keep the colors they had. The frame's
// trail, line and trace are not put on the board.
void applyFrame(const TimelineFrame& frame, Board& board) {
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const CellContent& content = frame.cell(x, y);
            TCell& cell = board.pole[x][y];
            cell.kind = content.kind;
            cell.letter = content.letter;
            cell.dx = 0;
            cell.dy = 0;
            if (content.kind == kUnknownColour) {
                std::copy(content.colours.begin(), content.colours.end(), cell.colors.begin() + 1);
            }
        }
    }
    board.posX = frame.executor.x;
    board.posY = frame.executor.y;
    board.heading = frame.heading;
    board.posDX = 0;
    board.posDY = 0;
}

// A limit of 0 is raised to 1. startChunk drops the oldest chunk after adding one, so this always
// keeps the chunk just added.
RunTimeline::RunTimeline(std::size_t maxChunks) : maxChunks_(std::max<std::size_t>(maxChunks, 1)) {}

// After this the next record takes a fresh snapshot of the board; chunkFull stays set.
void RunTimeline::clear() {
    chunks_.clear();
    current_ = TimelineFrame{};
    started_ = false;
    ended_ = false;
    pendingTrace_.clear();
    pendingTraceCount_ = 0;
}

void RunTimeline::recordStep(const Board& board, int line) {
    record(board, line, false, false);
}

// Entries wait here until the next record, which counts them and moves their text into its chunk,
// so an entry belongs to the step recorded after it.
void RunTimeline::recordTraceEntry(std::string_view entry) {
    pendingTrace_.append(entry);
    pendingTrace_.push_back('\0');
    ++pendingTraceCount_;
}

// The end record compares the whole board, so cell changes made without a move still reach the
// last position.
void RunTimeline::recordEnd(const Board& board, int line) {
    record(board, line, true, true);
    ended_ = true;
}

void RunTimeline::startChunk() {
    // The chunk before is full here. Its spare room is given back, and chunkFull reports its
    // positions (0 to 4095 for the first chunk) before the new chunk can push it out.
    if (!chunks_.empty()) {
        Chunk& full = chunks_.back();
        full.records.shrink_to_fit();
        full.traceText.shrink_to_fit();
        if (chunkFull) {
            chunkFull(full.firstPosition, full.firstPosition + full.count - 1);
        }
    }
    Chunk& chunk = chunks_.emplace_back();
    // The new chunk starts from the state at the last position recorded, so its first record is
    // position current_.position + 1.
    chunk.firstPosition = current_.position + 1;
    chunk.base = current_;
    chunk.records.reserve(kChunkPositions * 2);
    // Past the limit the oldest chunk goes, with its records and trace text, and firstPosition()
    // then moves on by kChunkPositions.
    if (chunks_.size() > maxChunks_) {
        chunks_.pop_front();
    }
}

void RunTimeline::record(const Board& board, int line, bool end, bool wholeBoard) {
    // The first record of a run snapshots the board as position -1, so the step recorded now
    // becomes position 0. The trail starts with the executor's cell marked visited.
    if (!started_) {
        started_ = true;
        current_ = TimelineFrame{};
        current_.position = -1;
        current_.line = line;
        current_.executor = {board.posX, board.posY};
        current_.heading = board.heading;
        readBoardCells(board, current_.cells);
        current_.trail[cellIndex(board.posX, board.posY)] = kTrailVisited;
    }
    // A chunk is started only when there is none or the last one holds kChunkPositions records.
    // Every chunk but the last is therefore full, which chunkIndexOf relies on.
    if (chunks_.empty() || chunks_.back().count == kChunkPositions) {
        startChunk();
    }
    Chunk& chunk = chunks_.back();
    // Reused for every record so its cell vector keeps its room.
    static thread_local RecordChange change;
    change.lineDelta = line - current_.line;
    const Place executor{board.posX, board.posY};
    change.executor = executor;
    change.heading = board.heading;
    // Cells are compared only when the executor moved or turned, or for the end record; a step
    // that leaves it in place records no cell changes.
    change.executorChanged = executor != current_.executor || board.heading != current_.heading;
    change.cells.clear();
    if (change.executorChanged || wholeBoard) {
        compareCells(board, current_, executor, wholeBoard, change);
    }
    change.traceAdded = pendingTraceCount_;
    change.end = end;
    writeRecord(chunk.records, change);
    // The pending text is moved into the chunk in the same order as the records, which lets
    // readers split it using each record's traceAdded.
    if (pendingTraceCount_ != 0) {
        chunk.traceText += pendingTrace_;
        pendingTrace_.clear();
        pendingTraceCount_ = 0;
    }
    ++chunk.count;
    // current_ moves on through the same applyRecord the readers use, so latest() matches what
    // frameAt would rebuild, trail included.
    applyRecord(current_, change);
}

long long RunTimeline::firstPosition() const {
    return chunks_.empty() ? 0 : chunks_.front().firstPosition;
}

long long RunTimeline::lastPosition() const {
    return chunks_.empty() ? -1 : chunks_.back().firstPosition + chunks_.back().count - 1;
}

// Needs at least one kept chunk; its callers return early or loop over an empty range when nothing
// is kept. Only the last chunk can be partial, so the index is the distance from the first kept
// position in whole chunks: with the first at 8192, position 12300 gives (12300 - 8192) / 4096 =
// 1. Positions out of range go to the first or last chunk.
std::size_t RunTimeline::chunkIndexOf(long long position) const {
    const long long clamped = std::clamp(position, firstPosition(), lastPosition());
    const auto index = static_cast<std::size_t>((clamped - firstPosition()) / kChunkPositions);
    return std::min(index, chunks_.size() - 1);
}

const RunTimeline::Chunk& RunTimeline::chunkOf(long long position) const {
    return chunks_[chunkIndexOf(position)];
}

TimelineFrame RunTimeline::frameAt(long long position) const {
    // With nothing recorded this returns current_, which clear() resets to a default frame.
    if (chunks_.empty()) {
        return current_;
    }
    const Chunk& chunk = chunkOf(position);
    // Positions before the oldest kept one or after the last are clamped, so a dropped position
    // shows the oldest kept state. Replaying from the chunk's base reads at most kChunkPositions
    // records.
    const long long wanted = std::clamp(position, firstPosition(), lastPosition());
    TimelineFrame frame = chunk.base;
    RecordChange change;
    std::size_t offset = 0;
    while (frame.position < wanted) {
        offset = readRecord(chunk.records, offset, change);
        applyRecord(frame, change);
    }
    return frame;
}

std::vector<std::string> RunTimeline::traceAt(long long position, std::size_t maxEntries) const {
    if (chunks_.empty() || maxEntries == 0) {
        return {};
    }
    const TimelineFrame frame = frameAt(position);
    std::size_t index = chunkIndexOf(position);
    // The entries this chunk added up to the position: the frame's count less the count at the
    // chunk's base.
    long long inChunk = frame.traceCount - chunks_[index].base.traceCount;
    std::vector<std::string> entries;
    // Walk back over the chunks, each contributing its entries up to the position.
    for (;; --index) {
        std::size_t from = 0;
        // Only the last `keep` of them are taken, and they go in front of those already gathered
        // so the result stays oldest first. With maxEntries 5, a chunk that added 3 up to the
        // position and a previous one that added 10, all 3 are kept and then the last 2 of the 10.
        std::vector<std::string> own = entriesOf(chunks_[index].traceText, from, inChunk);
        const std::size_t keep = std::min(own.size(), maxEntries - entries.size());
        entries.insert(entries.begin(),
                       std::make_move_iterator(own.end() - static_cast<std::ptrdiff_t>(keep)),
                       std::make_move_iterator(own.end()));
        // Entries of dropped chunks are never returned, because the walk ends at the oldest kept
        // chunk.
        if (entries.size() >= maxEntries || index == 0) {
            break;
        }
        // A chunk before the position's chunk contributes all its entries: the difference between
        // its base count and that of the chunk after it.
        inChunk = chunks_[index].base.traceCount - chunks_[index - 1].base.traceCount;
    }
    return entries;
}

void RunTimeline::forEachStep(long long from, long long to,
                              const std::function<void(const TimelineStep&)>& visit) const {
    // Clamped to the kept range. When nothing is kept, `to` becomes -1 and no position is visited.
    from = std::max(from, firstPosition());
    to = std::min(to, lastPosition());
    RecordChange change;
    TimelineStep step;
    for (long long position = from; position <= to;) {
        const Chunk& chunk = chunkOf(position);
        TimelineFrame frame = chunk.base;
        std::size_t offset = 0;
        std::size_t traceFrom = 0;
        const long long chunkLast = chunk.firstPosition + chunk.count - 1;
        while (frame.position < std::min(to, chunkLast)) {
            offset = readRecord(chunk.records, offset, change);
            applyRecord(frame, change);
            // Entries are split off for every record, including those skipped before `from`, so
            // traceFrom stays in step with the records.
            std::vector<std::string> added = entriesOf(chunk.traceText, traceFrom, change.traceAdded);
            if (frame.position < position) {
                continue;
            }
            step.position = frame.position;
            step.line = frame.line;
            step.executor = frame.executor;
            step.heading = frame.heading;
            step.changed.clear();
            for (const auto& [index, content] : change.cells) {
                // The cell index goes back to a place: x = index % kFieldSize + 1, y = index /
                // kFieldSize + 1.
                step.changed.push_back({{index % kFieldSize + 1, index / kFieldSize + 1}, content});
            }
            step.traceAdded = std::move(added);
            step.traceCount = frame.traceCount;
            step.end = frame.end;
            // The same step object is refilled for each position.
            visit(step);
        }
        position = chunkLast + 1;
    }
}

std::size_t RunTimeline::memoryBytes() const {
    // Counts the object, the pending text, and for each chunk its struct, record bytes and trace
    // text by capacity. A base letter adds its capacity only when that is over 15. Records hold
    // letters as bytes, which are already counted.
    std::size_t bytes = sizeof(*this) + pendingTrace_.capacity();
    for (const Chunk& chunk : chunks_) {
        bytes += sizeof(Chunk) + chunk.records.capacity() + chunk.traceText.capacity();
        for (const CellContent& cell : chunk.base.cells) {
            bytes += cell.letter.capacity() > 15 ? cell.letter.capacity() : 0;
        }
    }
    return bytes;
}

} // namespace kuzbrik
