// `run --trace FILE`: every step of the run as one JSON object a line, written while the run goes on.
#pragma once

#include "exec/run_timeline.h"

#include <cstdio>
#include <string>

namespace kuzbrik::cli {

class TraceFile {
public:
    // Opens (creates or truncates) the file; check ok() and error().
    explicit TraceFile(const std::string& path);
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    bool ok() const { return file_ != nullptr && error_.empty(); }
    const std::string& error() const { return error_; }

    // Writes the timeline's full chunks as they fill, so a long run keeps only its latest steps.
    void follow(RunTimeline& timeline);
    // Writes the steps not yet written and closes the file; false (with error()) when it failed.
    bool finish(const RunTimeline& timeline);

private:
    void write(const RunTimeline& timeline, long long last);

    std::string path_;
    std::FILE* file_ = nullptr;
    long long written_ = 0; // positions already in the file
    std::string error_;
};

// One step as its line of the file, without the line break:
// {"step":3,"line":5,"x":2,"y":8,"cell":"b1","facing":"r","changed":[...],"trace":[...],"trace_count":1,"end":false}
std::string stepJson(const TimelineStep& step);

} // namespace kuzbrik::cli
