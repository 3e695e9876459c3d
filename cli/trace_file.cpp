/*
 * Turns timeline steps into JSON lines and streams them to a trace file. follow hooks the
 * timeline's chunkFull callback so each filled chunk is written at once. finish writes the
 * remaining positions and closes the stream. written_ is the next position to write, so each step
 * goes out once. error_ keeps only the first failure, after which write does nothing.
 */
#include "cli/trace_file.h"

#include "text/utf8.h"
#include "verify/places.h"

#include <cerrno>
#include <cstring>

namespace kuzbrik::cli {
namespace {

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            out += "\\u00";
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 15]);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

void appendPlace(std::string& out, Place place) {
    out += "\"x\":" + std::to_string(place.x) + ",\"y\":" + std::to_string(place.y) + ",\"cell\":";
    appendJsonString(out, placeName(place));
}

void appendChange(std::string& out, const CellChange& change) {
    out.push_back('{');
    appendPlace(out, change.place);
    std::string kind;
    appendUtf8(kind, change.content.kind);
    out += ",\"kind\":";
    appendJsonString(out, kind);
    out += ",\"letter\":";
    appendJsonString(out, change.content.letter);
    out.push_back('}');
}

std::string systemError() {
    return std::strerror(errno);
}

} // namespace

std::string stepJson(const TimelineStep& step) {
    std::string out =
        "{\"step\":" + std::to_string(step.position) + ",\"line\":" + std::to_string(step.line + 1) + ",";
    appendPlace(out, step.executor);
    out += ",\"facing\":";
    appendJsonString(out, std::string(1, step.heading));
    out += ",\"changed\":[";
    for (std::size_t i = 0; i < step.changed.size(); ++i) {
        out += i == 0 ? "" : ",";
        appendChange(out, step.changed[i]);
    }
    out += "],\"trace\":[";
    for (std::size_t i = 0; i < step.traceAdded.size(); ++i) {
        out += i == 0 ? "" : ",";
        appendJsonString(out, step.traceAdded[i]);
    }
    out += "],\"trace_count\":" + std::to_string(step.traceCount);
    out += step.end ? ",\"end\":true}" : ",\"end\":false}";
    return out;
}

TraceFile::TraceFile(const std::string& path) : path_(path), file_(std::fopen(path.c_str(), "w")) {
    if (file_ == nullptr) {
        error_ = "не удалось открыть файл следа " + path + ": " + systemError();
    }
}

TraceFile::~TraceFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void TraceFile::follow(RunTimeline& timeline) {
    timeline.chunkFull = [this, &timeline](long long /*first*/, long long last) { write(timeline, last); };
}

void TraceFile::write(const RunTimeline& timeline, long long last) {
    if (!ok()) {
        return;
    }
    // Writes positions written_ through last. A failed fwrite records the error once, but the
    // remaining steps of this call are still attempted.
    timeline.forEachStep(written_, last, [this](const TimelineStep& step) {
        const std::string line = stepJson(step) + "\n";
        if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() && error_.empty()) {
            error_ = "не удалось записать файл следа " + path_ + ": " + systemError();
        }
    });
    // The next call starts after last, so the chunks handed over by chunkFull and the final flush
    // in finish do not overlap.
    written_ = last + 1;
}

bool TraceFile::finish(const RunTimeline& timeline) {
    write(timeline, timeline.lastPosition());
    if (file_ != nullptr) {
        const bool closed = std::fclose(file_) == 0;
        // Cleared so the destructor does not close the stream a second time.
        file_ = nullptr;
        if (!closed && error_.empty()) {
            error_ = "не удалось записать файл следа " + path_ + ": " + systemError();
        }
    }
    return error_.empty();
}

} // namespace kuzbrik::cli
