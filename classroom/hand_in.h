// A hand-in: the program a pupil gave for a task, with its result, time and the hints watched.
// Every hand-in is a file of its own in the pupil's folder; none is ever overwritten, the newest counts.
//
// The file is UTF-8 text: a header of "key: value" lines, a blank line, then the program's lines.
//   kuzbrik hand-in 1
//   task: Лесенка
//   pupil: ivanov
//   name: Иванов Петя
//   time: 2026-12-15T09:41:07Z
//   hints: 1
//   passed: 6
//   total: 8
//   lines: 12
//
//   начало
//   ...
// "name" is left out while the pupil has typed none. "lines" (the program's line count) shows that the
// file is whole; a file without it is read too. Keys a reader does not know are passed over.
//
// The file is named "<time of writing>.<task>.<host>-<pid>-<random>.сдача", the time as
// 20261215T094107.123456789Z, so that names sort by the time of writing; characters of the task's
// name that a share refuses become '_'. The write goes first to a hidden temporary beside it
// (".<name>.kuzbrik-<pid>-<random>.tmp"), which is never taken for a hand-in.
#pragma once

#include "classroom/class_folder.h"
#include "text/result.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kuzbrik::classroom {

struct HandIn {
    std::string task;
    Pupil pupil;
    std::string time; // UTC, "YYYY-MM-DDTHH:MM:SSZ"
    int hintsWatched = 0;
    long long passed = 0; // what the pupil's check found; a report checks again
    long long total = 0;
    std::vector<std::string> program; // the editor's lines
    std::string file;                 // where it was read from or written to
};

// The current time as a hand-in stores it.
std::string handInTimeNow();

std::string handInText(const HandIn& handIn);
// `path` names the file in the error.
Result<HandIn> parseHandIn(const std::string& text, const std::string& path);
Result<HandIn> readHandIn(const std::string& path);

// Writes the hand-in into the pupil's folder (joining the class first when needed) under a name no
// other hand-in has: written to a temporary file, flushed, then linked into place, so a reader sees
// it whole or not at all, a power cut leaves no part of it and no earlier file is touched. Gives the
// file's path; an error (share gone, folder not ours, disk full) says what happened and leaves
// nothing behind.
Result<std::string> writeHandIn(const ClassFolder& folder, HandIn handIn);

// The hand-in files in a pupil's folder, oldest first (their names sort by time). Temporary files of
// writes in progress or killed are not among them.
std::vector<std::string> handInFiles(const std::string& pupilFolder);

// The task a hand-in file is for; nothing when the file cannot be read or parsed.
std::optional<std::string> handInTask(const std::string& file);

// Gives the task of a hand-in file. A caller that lists the same folders again and again may remember
// the answers: a hand-in never changes.
using HandInTaskReader = std::function<std::optional<std::string>(const std::string& file)>;

// The newest hand-in file of each task in a pupil's folder: task -> path. Files that cannot be read
// or parsed are passed over.
std::vector<std::pair<std::string, std::string>> newestHandIns(const std::string& pupilFolder,
                                                               const HandInTaskReader& taskOf = handInTask);

} // namespace kuzbrik::classroom
