// What the user running the environment may do in a working folder: open it, read its files, make
// files in it. A class folder shared by several accounts fails here in ways a single user's folder
// never does, so each problem names the file or folder and the permission that is missing.
#pragma once

#include "text/result.h"

#include <string>

namespace kuzbrik {

// The reason for a failed access in words: "нет прав на запись", "диск открыт только для чтения" ...
std::string writeProblem(int error);

// Errno of making and removing a file in `folder`, 0 when that worked. Trying it is the only sure
// test: permissions, a read-only mount and a full disk all show.
int tryMakingFile(const std::string& folder);

// Succeeds when `folder` and every folder on the way to it can be entered and the folder listed;
// otherwise names the first one that cannot: "папку /home/учитель нельзя открыть: нет прав на чтение".
Status checkFolderOpens(const std::string& folder);

// Succeeds when every folder inside `folder` can be listed and every file in it read, the pupils'
// programs aside (they are each pupil's own). Otherwise names the first that cannot, and how many
// there are: "файл /srv/5а/usl/Лесенка.kzb нельзя прочитать: нет прав на чтение".
Status checkReadable(const std::string& folder);

// The folder the program save dialog starts in: the programs folder of `dataDir` when files can be
// made there. A class folder open only for reading falls back to the programs folder of the user's
// own working folder `userFolder` when it exists and can be written, else to the user's `home`, so
// that the pupil's program goes where it can be kept.
std::string programSaveFolder(const std::string& dataDir, const std::string& userFolder,
                              const std::string& home);

} // namespace kuzbrik
