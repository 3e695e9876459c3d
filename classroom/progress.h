// A pupil's progress in a class: for each task, nothing handed in, tried, solved on some variants or
// solved on all. Kept in the pupil's own state folder and, beside the hand-ins, in the class folder.
//
// A progress file is UTF-8 text: the line "kuzbrik progress 1", then one line per task handed in,
// its fields separated by tabs: task, passed, total, time of the hand-in, hints watched. A task
// without a line is not started; the mark follows from the numbers (a line is at least "tried").
#pragma once

#include "classroom/class_folder.h"
#include "text/result.h"

#include <map>
#include <string>
#include <vector>

namespace kuzbrik::classroom {

struct HandIn;

enum class TaskMark {
    NotStarted, // nothing handed in
    Tried,      // handed in, solved on no variant
    Partly,     // solved on some variants (passed of total)
    Solved,     // solved on every variant
};

// Solved when every variant passed, partly when some did, tried when none did; a total of 0 (nothing
// was checked) is not started.
TaskMark markOf(long long passed, long long total);

struct TaskProgress {
    TaskMark mark = TaskMark::NotStarted;
    long long passed = 0;
    long long total = 0;
    std::string time; // of the hand-in it comes from
    int hintsWatched = 0;
};

using Progress = std::map<std::string, TaskProgress>; // task -> its progress

// A short readable mark and its words for a legend: "✓" "решена на всех вариантах",
// "5/8" "решена на 5 из 8 вариантов", "✗" "сдана, не решена", "·" "не сдана".
std::string markSymbol(const TaskProgress& progress);
std::string markWords(const TaskProgress& progress);

// One example of each mark, in the order a legend lists them: solved, 5 of 8, tried, not started.
std::vector<TaskProgress> legendExamples();

std::string progressText(const Progress& progress);
Result<Progress> parseProgress(const std::string& text, const std::string& path);

// The pupil's progress file in the own state folder, one per class (named after the class folder's
// absolute path), and the copy in the pupil's class folder (DIR/сдано/LOGIN/успехи.txt).
std::string ownProgressFile(const ClassFolder& folder);
std::string classProgressFile(const ClassFolder& folder, const std::string& login);

// Reads a progress file; a missing file is an empty progress, a damaged one an error.
Result<Progress> loadProgress(const std::string& path);
// Replaces the file whole (a temporary file renamed into place).
Status saveProgress(const std::string& path, const Progress& progress);

// Records a hand-in in both progress files. The newest hand-in of a task sets its mark.
Status recordHandIn(const ClassFolder& folder, const HandIn& handIn);

// The progress a pupil's folder shows, from the newest hand-in of each task (stored results, not
// re-checked): what the chooser shows when the own file is lost.
Progress progressFromHandIns(const std::string& pupilFolder);

} // namespace kuzbrik::classroom
