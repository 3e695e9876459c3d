// The working folder the environment opens: the one named on the command line, the folder it runs in
// when started from its build folder, a class folder the teacher chose, or else the user's own folder,
// made on the first start as a copy of the installed task set. The installed files are never written.
#pragma once

#include "text/result.h"

#include <string>
#include <vector>

namespace kuzbrik {

// Makes `folder` a copy of `taskSet` when it does not exist yet or is empty; a folder that holds
// anything is left as it is, so a pupil's programs and a teacher's changes are never overwritten. The
// copy is made beside `folder` under a temporary name and renamed into place, so an interrupted first
// start leaves no half-filled folder. Copied files and folders are writable by their owner even when
// the installed ones are not. The value is true when the folder was made by this call; an error is a
// phrase naming the folder and the reason.
Result<bool> seedWorkingFolder(const std::string& taskSet, const std::string& folder);

// Succeeds when files can be made in `folder` and in its programs and hints folders; otherwise says
// why not, naming the folder: "в папку /srv/5а нельзя записывать: нет прав на запись", or, when the
// folder or one on the way to it cannot even be entered, "папку /home/учитель нельзя открыть: нет прав
// на чтение".
Status checkWritable(const std::string& folder);

struct WorkingFolderRequest {
    std::string commandLine; // --data DIR as an absolute path; empty when not given
    bool buildTree = false;  // the program runs from its build folder
    std::string current;     // the current folder (the working folder in the build folder)
    std::string setting;     // the class folder from the user's settings; empty when none
    std::string taskSet;     // the installed task set
    std::string userFolder;  // the user's own working folder
};

struct WorkingFolder {
    std::string folder;
    bool writable = true;
    // What the user must know before working: a class folder that is gone, a folder that cannot be
    // written. Each is one message.
    std::vector<std::string> notices;
};

// Chooses, in this order: --data, the current folder in the build folder, the teacher's class folder
// when it exists, the user's own folder (seeded when new). A folder the user may not enter is passed
// over for the user's own, with a notice naming the folder that is closed; files in it that cannot be
// read get a notice too. When the user's folder cannot be made, the installed task set is opened as
// it is, read-only.
WorkingFolder chooseWorkingFolder(const WorkingFolderRequest& request);

} // namespace kuzbrik
