// A task as the task editor makes it, checked before it is saved and then written all at once: the
// field file, the statement, the goal, the tale, the pictures and the teacher's solution as the hint.
#pragma once

#include "field/board.h"
#include "text/result.h"
#include "verify/check_all.h"

#include <optional>
#include <string>
#include <vector>

namespace kuzbrik {

struct TaskDraft {
    std::string name;
    Grid cells;                         // the play cells 1..8
    std::vector<std::string> statement; // usl/T.usl
    std::vector<std::string> tale;      // skazka/T.txt; none is written when empty
    std::string goal;                   // usl/T.goal, as typed
    std::vector<std::string> solution;  // podskazki/T.pds
    std::string background;             // usl/T.bgd, JPEG bytes
    std::string picture;                // usl/T.pic, JPEG bytes
};

// Succeeds when the name can be a task's name; otherwise says why not: empty, '/', "..", NUL, or a
// leading blank.
Status checkTaskName(const std::string& name);

// What is wrong with the field: no start cell, a random-colour cube without a colour to choose.
std::vector<std::string> fieldProblems(const Grid& cells);

// The board a draft makes, as a loaded task would: taskPole, the start count and the reset field.
Board draftBoard(const Grid& cells);

struct DraftCheck {
    std::vector<std::string> problems; // the field's, the goal's, the name's; empty when none
    CheckReport report;                // the solution on every variant, when there were no problems
    bool saveable() const;             // no problems and the solution solves every variant
};

// Everything that must hold before the draft may be saved.
DraftCheck checkDraft(const TaskDraft& draft, const CheckHooks& hooks = {});

// Writes the draft's files into the data folder as one set (text/file_set.h), its journal in the data
// folder itself: after a failure, or a save killed at any moment and recoverFileSets(dataDir) at the
// next start, the task is wholly old or wholly new. The
// message names the file and the reason. The field file is Windows-1251 (the older program reads
// nothing else); a rewritten statement, tale or goal keeps its encoding; a new statement or tale is
// Windows-1251 where it allows, a new goal UTF-8. A name whose hint would be the password or the
// footer file is refused.
Status saveTaskDraft(const std::string& dataDir, const TaskDraft& draft);

// The name of the data folder's task that a save under `name` would replace: its field file found
// ignoring case, as the save finds the files it writes ("поезд" finds «Поезд»); an exact match wins.
std::optional<std::string> existingTaskName(const std::string& dataDir, const std::string& name);

} // namespace kuzbrik
