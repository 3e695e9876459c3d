// Several files saved as one: once a save is over, or a killed save has been recovered at the next
// start, either every file of the set holds its new bytes or every file its old ones.
//
// The save goes in steps, each one safe to be killed after:
//   1. a pending journal `.kuzbrik-set-<pid>-<letters>.pending` in the journal folder lists the
//      temporary file beside each target (`.<name>.kuzbrik-<pid>-<letters>.part`);
//   2. the temporaries are written and flushed to disk;
//   3. the journal is renamed to `.kuzbrik-set-<pid>-<letters>.journal`: from here on the set counts
//      as saved;
//   4. each temporary is renamed over its target;
//   5. the journal is removed.
// Recovery finishes a `.journal` (renames the temporaries still there) and undoes a `.pending`
// (removes its temporaries), for saves whose process is gone.
#pragma once

#include "text/result.h"

#include <string>
#include <vector>

namespace kuzbrik {

struct FileInSet {
    std::string path;        // where the file goes
    std::string displayName; // how messages name it, e.g. "usl/T.kzb"
    std::string bytes;
};

// Writes the files as one set, the journal kept in `journalFolder`; every file lies inside that
// folder (in it or below). A file that exists but may not be replaced (write-protected, a folder) stops the
// set before anything is written. A failure before step 4 leaves every old file as it was. The message says
// "файл <displayName> не записан: <reason>". A replaced file keeps its permissions, a new one gets the user's
// umask.
Status writeFileSet(const std::string& journalFolder, const std::vector<FileInSet>& files);

// Finishes or undoes the sets that killed saves left in `journalFolder`. A journal of a save that is
// still running (its process lives on this machine, or the journal is less than an hour old and was
// written on another machine) is left alone. The message names what could not be recovered.
Status recoverFileSets(const std::string& journalFolder);

} // namespace kuzbrik
