// The class the pupil joined, as the main window and the chooser see it: the class folder, who the
// pupil is, the hints watched per task in this session and the pupil's progress. The joined class
// and the pupil's name are kept in the user's settings, so the next start is in the class again.
#pragma once

#include "classroom/class_folder.h"
#include "classroom/hand_in.h"
#include "classroom/progress.h"
#include "text/result.h"

#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kuzbrik {

class PupilClass {
public:
    // The login names the pupil; the working folder is where the tasks outside the class come from.
    PupilClass(std::string login, std::string workingFolder);

    bool joined() const { return folder_.has_value(); }
    const classroom::ClassFolder& folder() const { return *folder_; }
    const std::string& login() const { return login_; }
    const std::string& workingFolder() const { return workingFolder_; }
    QString displayName() const { return displayName_; }

    // Opens the class folder and makes the pupil's own folder in it; remembered in the settings. A
    // failure (no class file, a folder that is not ours) names the folder and changes nothing.
    Status join(const std::string& dir);
    // The class remembered in the settings, joined again at start. An error says why it cannot be
    // used now; the setting is kept, so the class is back once the share is.
    Status restore();
    // Forgets the class (not the pupil's name).
    void leave();
    // Cleaned as a hand-in stores it; false when the settings could not be written.
    bool setDisplayName(const QString& typed);

    // "Иванов Петя (ivanov), класс 5 Б", or the login alone before a name was typed.
    QString titleText() const;

    // A hint demonstration was started for the task.
    void hintWatched(const std::string& task) { ++hints_[task]; }
    int hintsWatched(const std::string& task) const;

    // The pupil's progress: the own progress file, or, when it is missing or damaged, what the
    // hand-ins in the class folder say.
    classroom::Progress progress() const;

    // Writes the hand-in and records it in the progress files. The hand-in is kept even when only
    // the progress could not be written; the error then says so.
    struct HandInOutcome {
        Result<std::string> file = Result<std::string>::failure("");
        std::string progressProblem; // empty when the progress was recorded
    };
    HandInOutcome handIn(const std::string& task, const std::vector<std::string>& program, long long passed,
                         long long total) const;

    // The class's task after `task` in the class's order; none after the last or for other tasks.
    std::optional<std::string> nextTask(const std::string& task) const;

private:
    bool saveClassSetting(const QString& dir) const;

    std::string login_;
    std::string workingFolder_;
    QString displayName_;
    std::optional<classroom::ClassFolder> folder_;
    std::map<std::string, int> hints_;
};

} // namespace kuzbrik
