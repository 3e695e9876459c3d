// The copy of a class's tasks in the class folder: a working folder's layout holding only the chosen
// tasks (their usl/ files, hints and tales) and what every task needs (the executor's pictures, the
// grid picture, the options, the footer and password files).
#pragma once

#include "text/result.h"

#include <string>
#include <vector>

namespace kuzbrik::classroom {

// Makes `target` (which must not exist) and copies into it. Folders get mode 0755 and files 0644,
// whatever the teacher's umask, so that every pupil can read the tasks. An error names the file that
// could not be copied; what was made is left for the caller to remove.
Status copyTasks(const std::string& dataDir, const std::vector<std::string>& tasks,
                 const std::string& target);

} // namespace kuzbrik::classroom
